#include "Engine/Animation/Cameras/VirtualCamera.h"

#include "Engine/Animation/Cameras/CameraBrain.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class VirtualCameraTest : public EngineTest {
 protected:
  VirtualCameraTest() {
    LoadScene(R"(
objects:
  - {name: Eye, Camera: {}, CameraBrain: {virtualCamera: Rig}}
  - name: Rig
    VirtualCamera: {follow: Hero, leastView: [90, 60]}
    PositionComposer: {cameraDistance: 10, damping: 0.5}
    CameraConfiner: {}
    CameraNoise: {amplitudeGain: 0, positionAmplitude: [1, 1, 0]}
  - {name: Hero}
  - {name: Other, at: [30, 0, 0]}
  - {name: Room, BoxCollider: {size: [10, 2, 8], trigger: true}})");
  }

  Vec3 Shoot(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      Get<CameraBrain>("Eye").ManualUpdate();
    }
    return Object("Eye").GetTransform().Position();
  }

  static VirtualCamera& Rig() { return Get<VirtualCamera>("Rig"); }
};

TEST_F(VirtualCameraTest, TrailsItsTargetButCutsToANewOne) {
  EXPECT_THAT(Shoot(), IsNear(Vec3(0, 0, -10), 1e-4F));
  Object("Hero").GetTransform().SetPosition({10, 0, 0});
  EXPECT_THAT(Shoot(30), IsNear(Vec3(6.32F, 0, -10), 0.01F));
  Rig().Follow = Object("Other").GetTransform();
  EXPECT_THAT(Shoot(), IsNear(Vec3(30, 0, -10), 1e-4F));
  Object("Other").Destroy();
  EXPECT_THAT(Shoot(3), IsNear(Vec3(30, 0, -10), 1e-4F));
}

TEST_F(VirtualCameraTest, TheConfinerKeepsTheCameraOrItsFocusWithinTheBox) {
  auto& confiner = Get<CameraConfiner>("Rig");
  confiner.BoundingVolume = Get<BoxCollider>("Room");
  Get<PositionComposer>("Rig").Damping = 0;
  Object("Hero").GetTransform().SetPosition({30, 3, 2});
  EXPECT_THAT(Shoot(), IsNear(Vec3(5, 1, -4), 0.01F));
  confiner.Keeps = Confined::Focus;
  confiner.Margin = {2, 0, 50};
  EXPECT_THAT(Shoot(), IsNear(Vec3(3, 3, -10), 0.01F));
}

TEST_F(VirtualCameraTest, ConfiningTheViewKeepsTheLowerScreenOverTheBoxWhereItHasRoom) {
  Object("Rig").GetTransform().SetRotation(Euler({60, 0, 0}));
  auto& confiner = Get<CameraConfiner>("Rig");
  confiner.Keeps = Confined::View;
  Get<PositionComposer>("Rig").Damping = 0;
  Rig().LeastView = {40, 40};
  Application::Get().FitWindow({1000, 1000});
  const Camera& camera = Get<Camera>("Eye");
  const auto groundAt = [&](Vec2 viewport) {
    const Ray ray = camera.ViewportPointToRay(viewport);
    return ray.At(-ray.Origin.y / ray.Direction.y);
  };

  // Room to spare across, and the hero at the near end: the bottom of the screen comes to rest
  // on the box's near edge, and the hero is seen low on the screen.
  LoadScene("objects: [{name: Field, BoxCollider: {size: [60, 2, 80], trigger: true}}]", "Field");
  confiner.BoundingVolume = Get<BoxCollider>("Field");
  Object("Hero").GetTransform().SetPosition({5, 0, -39});
  Shoot();
  for (const float x : {0.F, 1.F}) EXPECT_NEAR(groundAt({x, 0}).z, -40, 0.01F);
  EXPECT_LT(camera.WorldToViewportPoint({5, 0, -39}).y, 0.25F);
  EXPECT_NEAR(camera.WorldToViewportPoint({5, 0, -39}).x, 0.5F, 1e-3F);
  // With an overhang, the screen's lowest tenth may look past the near edge, and the hero is seen
  // that much higher up.
  confiner.Overhang = 0.1F;
  Shoot();
  for (const float x : {0.F, 1.F}) EXPECT_NEAR(groundAt({x, 0.1F}).z, -40, 0.01F);
  confiner.Overhang = 0;

  // Out in the middle, nothing holds it back.
  Object("Hero").GetTransform().SetPosition({5, 0, 0});
  Shoot();
  EXPECT_THAT(Vec2(camera.WorldToViewportPoint({5, 0, 0})), IsNear(Vec2(0.5F), 1e-3F));

  // Beside a wall, the side of the screen rests on it, level with the focus.
  confiner.BoundingVolume = Get<BoxCollider>("Room");
  Object("Hero").GetTransform().SetPosition({4, 0, 0});
  Shoot();
  EXPECT_NEAR(camera.WorldToViewportPoint({5, 0, 0}).x, 1, 1e-3F);
  // A box narrower than the view: the view is centred over it.
  Rig().LeastView = {100, 40};
  Shoot();
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 0, 0}).x, 0.5F, 1e-3F);
}

TEST_F(VirtualCameraTest, AScreenWiderThanTheShapeOfTheLeastViewSeesAsFarUpAsThatShape) {
  const Camera& camera = Get<Camera>("Eye");
  Rig().AcrossUpTo = 0.5F;
  // 90 degrees across, and so as high up the screen, on a screen half as wide as tall.
  for (const Vec2 size : {Vec2(500, 1000), Vec2(750, 1000), Vec2(2000, 1000)}) {
    Application::Get().FitWindow(size);
    Shoot();
    EXPECT_NEAR(camera.FieldOfView, 2 * glm::degrees(std::atan(2.F)), 1e-3F);
  }
  // A narrower one is bound by the least view across.
  Application::Get().FitWindow({900, 2100});
  Shoot();
  EXPECT_NEAR(camera.WorldToViewportPoint({10, 0, 0}).x, 1, 1e-3F);
}

TEST_F(VirtualCameraTest, EveryWindowShowsAtLeastTheLeastView) {
  const Camera& camera = Get<Camera>("Eye");
  for (const Vec2 size : {Vec2(900, 2100), Vec2(540, 960), Vec2(1000, 1000)}) {
    Application::Get().FitWindow(size);
    Shoot();
    EXPECT_NEAR(camera.WorldToViewportPoint({10, 0, 0}).x, 1, 1e-3F);
  }
  Application::Get().FitWindow({2100, 900});
  Shoot();
  EXPECT_NEAR(camera.FieldOfView, 60, 1e-3F);
}

TEST_F(VirtualCameraTest, TurnsOnlyAsFarAsItsLookTargetLiesBeyondTheSlack) {
  Object("Other").GetTransform().SetPosition({10, 0, 0});
  Rig().LookAt = Object("Other").GetTransform();
  for (const auto& [slack, turn] : {std::pair{0.F, 45.F}, {30.F, 15.F}, {50.F, 0.F}}) {
    Rig().LookSlack = slack;
    Shoot();
    EXPECT_NEAR(SignedAngle(Axis::Forward, Object("Eye").GetTransform().Forward(), Axis::Up), turn,
                0.1F);
  }
}

TEST_F(VirtualCameraTest, NoiseShakesThePictureAndLeavesNoTrace) {
  const Vec3 calm = Shoot();
  Get<CameraNoise>("Rig").AmplitudeGain = 0.5F;
  float farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    farthest = std::max(farthest, glm::distance(Shoot(), calm));
  }
  EXPECT_GT(farthest, 0.15F);
  EXPECT_LT(farthest, 0.71F);
  Get<CameraNoise>("Rig").AmplitudeGain = 0;
  EXPECT_EQ(Shoot(), calm);
}

}  // namespace
