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

TEST_F(VirtualCameraTest, EveryWindowShowsAtLeastTheLeastView) {
  const Camera& camera = Get<Camera>("Eye");
  for (const Vec2 size : {Vec2(900, 2100), Vec2(540, 960), Vec2(1000, 1000)}) {
    Application::Get().ScreenSize = size;
    Shoot();
    EXPECT_NEAR(camera.WorldToViewportPoint({10, 0, 0}).x, 1, 1e-3F);
  }
  Application::Get().ScreenSize = {2100, 900};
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
