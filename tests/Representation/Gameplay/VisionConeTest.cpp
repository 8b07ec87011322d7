/*
 * Checks the meshes of vision cones against geometry and against physics rays. A cone is spawned
 * and drawn, and its mesh is then read back as two rings of vertices, the inner in the first half
 * and the outer in the second. The main tests ask for many points whether the painted area covers
 * them, and compare the answer with a raycast or with the guards' own perception. The rest look at
 * vertex counts, the filtering of corners, rebuilding by visibility and the fixed fan.
 */
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Entry/ComponentList.h"
#include "Representation/Gameplay/FOV/Cones/ConeMeshGenerator.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Perception/PerceptionUtils.h"
#include "Support/EngineTest.h"
#include "Support/GameplayTest.h"
#include "Utils/LightweightDI/DI.h"

using namespace Engine;
using Representation::Gameplay::FOV::OptimizedFov;
using Utils::LightweightDI::DI;

namespace {

/// Reads the mesh of the object named "Cone".
template <class Fixture>
class WithCone : public Fixture {
 protected:
  static SceneObject& Cone() { return Fixture::Object("Cone"); }
  static const Geometry& Ring() {
    return Cone().GetComponentInChildren<MeshFilter>()->SharedMesh->Shape();
  }
  // An outline vertex has its partner on the inner ring at the same index in the first half: with
  // 42 vertices, outline 10 is vertex 31 and its partner is vertex 10.
  static std::span<const Vertex> Outline() {
    return std::span(Ring().Vertices).subspan(Ring().Vertices.size() / 2);
  }

  /// Whether the cone is painted over a point of the world.
  static bool Covers(Vec3 point) {
    const Vec3 local = Cone().GetTransform().InverseTransformPoint(point);
    // Seen from above, a cross product with positive y means that the point lies to the right of
    // the edge. Points exactly on the edge count as left.
    const auto leftOf = [&](Vec3 from, Vec3 to) {
      return glm::cross(to - from, local - from).y <= 0;
    };
    const auto outline = Outline();
    // The outline runs from left to right, so each neighbouring pair forms a clockwise triangle
    // with the tip. A point is covered when it lies strictly to the right of all three sides. The
    // inner radius is not cut out, and fewer than two outline points cover nothing.
    return std::ranges::adjacent_find(outline, [&](const Vertex& left, const Vertex& right) {
             return !leftOf({}, left.Position) && !leftOf(left.Position, right.Position) &&
                    !leftOf(right.Position, {});
           }) != outline.end();
  }
};

class VisionConeTest : public WithCone<EngineTest> {
 protected:
  // The component types must be registered before a test spawns them by name, and a new default
  // container keeps services of an earlier test out of this one.
  VisionConeTest() {
    Entry::RegisterComponents();
    DI::SetDefault(std::make_shared<DI>());
  }

  static OptimizedFov& SpawnCone(std::string_view fields) {
    return Spawn(fmt::format("{{name: Cone, InjectComponent: {{}}, MeshFilter: {{}}, "
                             "MeshRenderer: {{}}, OptimizedFov: {{layerMask: [Map], {}}}}}",
                             fields))
        .RequireComponent<OptimizedFov>();
  }

  // The box is two high about y = 0, so rays along the ground plane meet it, and its layer is the
  // one in the cones' mask.
  static void SpawnWall(Vec2 at, Vec2 size) {
    Spawn(fmt::format(
        "{{name: Wall, layer: Map, at: [{}, 0, {}], BoxCollider: {{size: [{}, 2, {}]}}}}", at.x,
        at.y, size.x, size.y));
  }
};

TEST_F(VisionConeTest, AnOpenViewIsOneArcBetweenItsEdges) {
  SpawnCone("radius: 10, minRadius: 1, viewAngle: 120, maxAngleStep: 7, vertexColor: '#ff0000'")
      .Draw();
  // Steps of at most 7 degrees divide 120 into 18, which needs 19 directions. The outline has 21
  // points because the edges are repeated, as its first two entries show. The 20 strips between
  // them take two triangles each, which makes 120 indices.
  ASSERT_EQ(Ring().Vertices.size(), 42U);
  EXPECT_EQ(Ring().Indices.size(), 120U);
  EXPECT_THAT(std::span(Ring().Indices).first(6), testing::ElementsAre(0, 21, 1, 1, 21, 22));
  // The edge lies 60 degrees to the left: 10 times the sine is 8.66 and 10 times the cosine is 5.
  EXPECT_THAT(Outline()[0].Position, IsNear(Vec3(-8.66F, 0, 5), 0.01F));
  EXPECT_THAT(Outline()[1].Position, IsNear(Outline()[0].Position, 0.001F));
  EXPECT_THAT(Outline()[10].Position, IsNear(Vec3(0, 0, 10), 0.01F));
  EXPECT_THAT(Outline()[10].Uv, IsNear(Vec2(0.5F, 1), 0.001F));
  EXPECT_THAT(Outline()[20].Position, IsNear(Vec3(8.66F, 0, 5), 0.01F));
  EXPECT_THAT(Ring().Vertices[10].Position, IsNear(Vec3(0, 0, 1), 0.01F));
  EXPECT_EQ(Ring().Vertices[10].Tint, Color(1, 0, 0, 1));
}

TEST_F(VisionConeTest, OnlyCornersWithinTheAngleGetRays) {
  const Vec3 near = OptimizedFov::DirFromAngleXZ(20, 30);
  const Vec3 wide = OptimizedFov::DirFromAngleXZ(-70, 0);
  const Vec3 behind = OptimizedFov::DirFromAngleXZ(150, 0);
  std::vector points{near, wide, behind};
  // The angle is the full width, so 240 admits up to 120 to each side and drops 150, while 120
  // admits up to 60 and drops -70 as well. The list is filtered in place.
  OptimizedFov::FilterPointsByAngle(points, {}, Axis::Forward, 240);
  EXPECT_THAT(points, testing::ElementsAre(near, wide));
  OptimizedFov::FilterPointsByAngle(points, {}, Axis::Forward, 120);
  EXPECT_THAT(points, testing::ElementsAre(near));

  SpawnWall({5, 0}, {1, 1});
  // The wall's corners lie more than 80 degrees to the side, outside the 60 that the cone sees.
  EXPECT_TRUE(SpawnCone("radius: 10, viewAngle: 120").GetVisibleEdgesFromColliders({}).empty());
}

TEST_F(VisionConeTest, ItCoversJustWhatARayCanReach) {
  SpawnWall({0, 5.5F}, {40, 1});  // Cuts the rim with no corner in sight.
  SpawnWall({-2, 2}, {1, 1});
  SpawnWall({3, -1}, {1, 7});
  SpawnWall({-4, -3}, {6, 1});
  OptimizedFov& cone = SpawnCone("radius: 6, viewAngle: 90, meshAccuracy: 0.1");
  // Works out the expected answer without the mesh: within the radius, within half the angle, and
  // with nothing in the mask on the way from the tip.
  const auto seen = [&](Vec3 point) {
    const float distance = glm::length(point);
    return distance < 6 && Angle(cone.GetTransform().Forward(), point) < 45 &&
           !Physics::Raycast({{}, point}, distance, cone.LayerMask);
  };
  const Vec3 diagonals[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}};
  for (int heading = 0; heading < 360; heading += 15) {
    cone.GetTransform().SetRotation(AngleAxis(static_cast<float>(heading), Axis::Up));
    cone.Draw();
    for (int cell = 0; cell < 30 * 30; ++cell) {
      // The remainder and the whole quotient turn the cell number into a grid of 30 by 30 points,
      // 0.45 apart, which spans the cone's whole circle.
      const Vec3 point = Vec3(cell % 30, 0, cell / 30) * 0.45F - Vec3(6.6F, 0, 6.7F);
      // Close to a border the mesh and the ray may differ slightly, so a point passes if a small
      // shift along one of the diagonals brings them to agreement.
      const auto agrees = [&](Vec3 step) {
        return seen(point + step * 0.03F) == Covers(point) ||
               seen(point + step * 0.15F) == Covers(point);
      };
      ASSERT_TRUE(std::ranges::any_of(diagonals, agrees))
          << "heading " << heading << " at " << testing::PrintToString(point);
    }
  }
}

TEST_F(VisionConeTest, ItIsRebuiltOnlyWhileItCouldShow) {
  auto& camera = Spawn("{name: Eye, at: [0, 10, 40], rotation: [90, 0, 0], Camera: {}}")
                     .RequireComponent<Camera>();
  // The camera is registered before the cone is spawned, so that it is there to be injected.
  DI::Default().RegisterService(camera);
  SpawnCone("radius: 10");
  RunFrames(2);
  // The camera looks straight down far from the cone's reach, so no mesh has been built yet.
  EXPECT_EQ(Get<MeshFilter>("Cone").SharedMesh, nullptr);
  camera.GetTransform().SetPosition({0, 10, 13});
  RunFrames(1);
  EXPECT_NE(Get<MeshFilter>("Cone").SharedMesh, nullptr) << "its tip is on screen, though not it";
}

TEST_F(VisionConeTest, TheFixedFanStopsAtWallsButNotInsideItsInnerRadius) {
  SpawnWall({0.7F, 0}, {1, 0.1F});
  Spawn(R"({name: Cone, rotation: 90, MeshFilter: {}, MeshRenderer: {},
            FieldOfView: {viewRadius: 4, minViewRadius: 1, viewAngle: 180, obstacleMask: [Map]}})");
  RunFrames(1);
  ASSERT_EQ(Outline().size(), 3U);
  EXPECT_THAT(Outline()[0].Position, IsNear(Vec3(-4, 0, 0), 0.01F));
  // The middle ray hits the wall at 0.2, inside the inner radius of 1. Both rings then meet at
  // 0.6, halfway between the two, so the strip has no depth there.
  EXPECT_THAT(Outline()[1].Position, IsNear(Vec3(0, 0, 0.6F), 0.01F));
  EXPECT_THAT(Ring().Vertices[1].Position, IsNear(Vec3(0, 0, 0.6F), 0.01F));

  auto& filter = Get<MeshFilter>("Cone");
  const Vec3 onePoint[] = {Axis::Forward};
  ConeMeshGenerator::CreateConeOfViewMesh(filter, onePoint, 1, 4, {});
  // A single point spans no triangle and leaves the former mesh in place, whereas the empty list
  // given to the job version below clears it.
  EXPECT_EQ(Outline().size(), 3U);
  ConeMeshGeneratorJob::CreateConeOfViewMesh(filter, {}, 1, 4, {});
  EXPECT_TRUE(Ring().Vertices.empty());
}

using ShippedConeTest = WithCone<GameplayTest>;

TEST_F(ShippedConeTest, AGuardSeesWhereHisConeIsPaintedAndNowhereElse) {
  LoadArena(
      "- {template: TestWall, at: [1.5, 0, 2.5], scale: [2, 1, 1]}\n"
      "- {template: Crate, name: Crate 1, at: [-1, 0.55, 2]}");
  const Actor& guard = SpawnActor("PistolGunner", {});
  RunFrames(1);
  auto& cone = Cone().RequireComponent<OptimizedFov>();
  cone.Draw();
  const Transform& eye = *guard.Representation;
  const auto profile = guard.GetEffect<Runtime::Behaviours::EnemyAI>()->CustomAttributes;
  const float reach = GameModel::Attributes::AI_VisionDistance(profile)->Value();
  const float angle = GameModel::Attributes::AI_VisionAngle(profile)->Value();

  struct Case {
    const char* where;
    float heading, distance;
    bool seen;
  };
  for (const Case c : {Case{"just in reach", -5, reach - 0.3F, true},
                       {"just out of reach", -5, reach + 0.3F, false},
                       {"just inside the edge", -angle / 2 + 2, 5, true},
                       {"just outside the edge", -angle / 2 - 2, 5, false},
                       {"before the wall", 22, 1.5F, true},
                       {"behind the wall", 22, 5, false},
                       {"behind the crate", -25, 5, true}}) {
    SCOPED_TRACE(c.where);
    const Vec3 way = AngleAxis(c.heading, Axis::Up) * eye.Forward();
    const Vec3 point = eye.Position() + way * c.distance;
    // The paint and the perception are held to the same expectation, so a change to reach, angle
    // or blocking in one of them alone fails here.
    EXPECT_EQ(Covers(point), c.seen);
    EXPECT_EQ(Runtime::PerceptionUtils::CanSeePoint(eye, point, reach, angle), c.seen);
  }
}

}  // namespace
