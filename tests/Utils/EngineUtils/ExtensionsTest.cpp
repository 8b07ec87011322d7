/*
 * Exercises the helpers around colliders, navigation, debug drawing, layers and small components
 * against live engine objects. Most tests spawn a shape or load a scene from YAML, call one helper
 * and compare the result with points worked out by hand. Component types that a scene names are
 * added to the registry first, and tests of per-frame behaviour run frames before they look.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Components/LightComponents.h"
#include "Utils/EngineUtils/Components/ObjectComponents.h"
#include "Utils/EngineUtils/Extensions/ColliderExtensions.h"
#include "Utils/EngineUtils/Extensions/ComponentExtensions.h"
#include "Utils/EngineUtils/Extensions/DebugExtensions.h"
#include "Utils/EngineUtils/Extensions/NavigationExtensions.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"

namespace {

using namespace Engine;
using namespace Utils::EngineUtils::Components;
using namespace Utils::EngineUtils::Extensions;
using namespace Utils::EngineUtils::LayersAndTags;
using testing::ElementsAre;

class EngineExtensionsTest : public EngineTest {
 protected:
  // Asks for the base class, so the one helper serves boxes, spheres, capsules, controllers and
  // meshes.
  static Collider& Shape(std::string_view yaml) { return Spawn(yaml).RequireComponent<Collider>(); }
};

TEST_F(EngineExtensionsTest, TheLayersInCodeAreThoseOfTheSettings) {
  // Turns each number up to Collectables into its name and looks that up in the settings, so a
  // layer renamed or moved on one side alone fails here.
  for (int layer = 0; layer <= static_cast<int>(EngineLayers::Collectables); ++layer) {
    EXPECT_EQ(Layers::Find(EnumName(static_cast<EngineLayers>(layer))), layer);
  }
  // Layer numbers wrap at 32, so 33 gives the same mask as 1.
  EXPECT_EQ(LayerUtils::GetLayerMask(33), LayerUtils::GetLayerMask(EngineLayers::TransparentFX));
}

TEST_F(EngineExtensionsTest, EachShapeContainsPointsByItsOwnRule) {
  struct Case {
    const char* shape;
    Vec3 inside, outside;
  };
  // The sphere's radius is 0.5 × 2 = 1, not stretched by the scale of 9, so a point 1.1 above its
  // centre is outside. The capsule counts as upright in spite of its direction. The controller has
  // round caps: (0.45, 1.9) is about 0.6 from the cap's centre at height 1.5, beyond the radius of
  // 0.5.
  for (const Case c : {
           // The box is taken around the object without its centre offset: the corner (1, 1, 1) of
           // a cube of side 2 is inside, while (10, 0, 0), the scaled offset, is not.
           Case{"{scale: 2, BoxCollider: {center: [5, 0, 0]}}", {1, 1, 1}, {10, 0, 0}},
           {"{scale: [2, 9, 9], SphereCollider: {center: [1, 0, 0]}}", {2, 1, 0}, {2, 1.1F, 0}},
           {"{CapsuleCollider: {direction: X}}", {0, 1, 0}, {0.9F, 0, 0}},
           {"{CharacterController: {center: [0, 1, 0]}}", {0.5F, 1.5F, 0}, {0.45F, 1.9F, 0}},
       }) {
    const Collider& collider = Shape(c.shape);
    EXPECT_TRUE(ColliderExtensions::ContainsPoint(collider, c.inside)) << c.shape;
    EXPECT_FALSE(ColliderExtensions::ContainsPoint(collider, c.outside)) << c.shape;
  }
}

TEST_F(EngineExtensionsTest, AMeshContainsNothingAndStillGivesARandomPoint) {
  const Collider& mesh =
      Shape("{MeshCollider: {vertices: [[0,0,0], [1,1,0], [0,0,1]], triangles: [0, 1, 2]}}");
  // The point is a vertex of the mesh, yet the answer is no, together with an error in the log.
  EXPECT_FALSE(ColliderExtensions::ContainsPoint(mesh, Vec3(0)));
  EXPECT_THAT(TakeErrors(), ElementsAre("Collider type MeshCollider is not supported or requires "
                                        "convex mesh for MeshCollider."));
  const Vec3 point = ColliderExtensions::GetRandomPointOnSurface(mesh);
  // The triangle lies in the plane where x equals y, so each point on it must have the two alike.
  EXPECT_NEAR(point.x, point.y, 1e-3);
}

TEST_F(EngineExtensionsTest, ADeadActorsColliderStillGivesItsPoints) {
  const Collider& capsule =
      Shape("{at: [3, 1, 0], rotation: 30, CapsuleCollider: {enabled: false}}");
  const auto near = [](Vec3 point) { return IsNear(point, 1e-4F); };
  // The points lie at nine tenths of the way to the surface: 0.45 for the radius of 0.5 and 0.9
  // for the half height of 1. They follow the object's position but not its rotation.
  EXPECT_THAT(ColliderExtensions::ProjectedBoundingPoints(capsule),
              ElementsAre(near({3, 1, 0}), near({3, 1, -0.45F}), near({3, 1, 0.45F}),
                          near({3, 0.1F, 0}), near({3, 1.9F, 0}), near({2.55F, 1, 0})));
  // The points are random, so a number of draws is checked.
  for (int draw = 0; draw < 20; ++draw) {
    const Vec3 point = ColliderExtensions::GetRandomPointOnSurface(capsule);
    EXPECT_TRUE(ColliderExtensions::ContainsPoint(capsule, point));
  }

  const auto outline = ColliderExtensions::GetColliderVertexPoints(&capsule);
  // The outline is in the object's own space: its lowest point is (0, -1, 0) although the object
  // stands at (3, 1, 0). The size is asserted first because the indices below rely on it.
  ASSERT_EQ(outline.size(), 50U);
  EXPECT_THAT(outline[11], near({0, 0.5F, 0.5F}));
  EXPECT_THAT(outline[29], near({0, -1, 0}));
}

TEST_F(EngineExtensionsTest, AGoalFarFromTheMeshKeepsTheOldPath) {
  LoadScene(
      "objects: [{NavMeshSurface: {}, BoxCollider: {size: [10, 1, 10], center: [0, -0.5, 0]}}]");
  NavMeshPath path;
  // A path that has not been built gives no direction instead of failing.
  EXPECT_EQ(NavigationExtensions::GetInputVectorOnPath(path), Vec2(0));

  // The goal floats a metre above the floor and is still accepted. The floor reaches 5 metres from
  // the origin, so the next goal, at 9, is too far away and leaves the path as it was.
  ASSERT_TRUE(NavigationExtensions::BuildPath(path, Vec3(0), Vec3(3, 1, 4)));
  EXPECT_FALSE(NavigationExtensions::BuildPath(path, Vec3(0), Vec3(9, 0, 0)));
  // The direction is that of the first goal on the ground plane: (3, 4) divided by its length of
  // 5.
  EXPECT_THAT(NavigationExtensions::GetInputVectorOnPath(path), IsNear(Vec2(0.6F, 0.8F), 1e-4F));
  EXPECT_EQ(NavigationExtensions::GetInfo(path), "Status: PathComplete\nPathCornerCount: 2\n");
}

TEST_F(EngineExtensionsTest, ADebugCircleLiesAroundItsAxis) {
  DebugLines::Get().Shown = true;
  DebugExtensions::DrawCircle({0, 1, 0}, 2, Color(1), 0, {0, 5, 0});
  ASSERT_EQ(DebugLines::Get().Lines().size(), 37U);
  // The axis has a length of 5, but only its direction counts: the point is still 2 from the
  // centre, in the plane y = 1.
  EXPECT_THAT(DebugLines::Get().Lines()[8].To, IsNear(Vec3(0, 1, -2), 1e-3F));
}

TEST_F(EngineExtensionsTest, SmallComponentsFollowTheirObject) {
  // These types have to be registered before the scene below can name them.
  ComponentRegistry::Add<ActivationCallbackComponent, ClearTrailOnDisable, KeepAcrossScenes,
                         DayNightCycle>();
  WriteAsset("animations/Day.yaml",
             "{length: 2, tracks: [{property: position.y, keys: [[0, 0], [2, 8]]}], ease: Linear}");
  LoadScene(R"(objects:
    - {name: Sun, KeepAcrossScenes: {}, ActivationCallbackComponent: {}, TrailRenderer: {},
       ClearTrailOnDisable: {}, ClipPlayer: {clips: [Day]}, DayNightCycle: {time: 6, cycle: .}})");
  // The scene goes away while Sun is marked to be kept, so finding Sun below shows that it
  // survived.
  const auto unload = Scenes::UnloadAsync("TestScene");
  RunFrames(3);
  // Time 6 is a quarter of a 24-hour day, hence a quarter of the clip, where the height has risen
  // from 0 to 8 × 0.25 = 2.
  EXPECT_NEAR(Object("Sun").GetTransform().Position().y, 2, 1e-3);
  EXPECT_GT(Get<TrailRenderer>("Sun").PointCount(), 0);

  std::string calls;
  auto& callbacks = Get<ActivationCallbackComponent>("Sun");
  // Sun is already active, so subscribing does not call the first callback. The last switching off
  // comes after Unsubscribe and adds nothing to `calls`.
  callbacks.AddSubscriptions([&](auto&) { calls += "on "; }, [&](auto&) { calls += "off "; });
  Object("Sun").SetActive(false);
  EXPECT_EQ(Get<TrailRenderer>("Sun").PointCount(), 0);
  Object("Sun").SetActive(true);
  callbacks.Unsubscribe();
  Object("Sun").SetActive(false);
  EXPECT_EQ(calls, "off on ");
}

TEST_F(EngineExtensionsTest, AmbientLightKeepsTheSkyBlack) {
  ComponentRegistry::Add<AmbientLight>();
  Spawn("AmbientLight: {}").RequireComponent<AmbientLight>().GroundColor = {1, 0, 0, 1};
  // The colour is set on the component, and a frame has to pass before the renderer's light is
  // read.
  RunFrames();
  EXPECT_EQ(Renderer::Get().Light.GroundColor, Color(1, 0, 0, 1));
  EXPECT_EQ(Renderer::Get().Light.SkyColor, Color(0, 0, 0, 1));
}

TEST_F(EngineExtensionsTest, AChildIsSoughtDepthFirstAndAComponentUpward) {
  using namespace ComponentExtensions;
  const auto& root =
      Shape("{BoxCollider: {}, children: [{name: Arm, children: [{name: Hand}]}, {name: Hand}]}");
  const Transform* hand = FindChildByName(root.GetTransform(), "Hand");
  ASSERT_NE(hand, nullptr);
  // A breadth-first search would have found the other Hand, directly below the root.
  EXPECT_EQ(hand->Object().Parent()->Name(), "Arm");
  // Arm has no collider, so the search climbs past it to the root.
  EXPECT_EQ(GetComponentFromParents<Collider>(*hand), &root);
  EXPECT_EQ(FindChildByName(root.GetTransform(), "Foot"), nullptr);
}

}  // namespace
