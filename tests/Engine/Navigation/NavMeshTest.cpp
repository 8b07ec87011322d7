/*
 * Builds a navigation mesh from a small walled floor plan and checks paths, nearest points and
 * obstacles on it. A character of the plan is a square of one metre centred on whole coordinates,
 * with x to the right and z counted up from the bottom row. Tests load the rooms, perhaps with
 * added objects, then ask for a path and examine its length, corners and status. The fixture keeps
 * the last path, so each query overwrites the one before.
 */
#include "Engine/Navigation/NavMesh.h"

#include <fmt/format.h>

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

class NavMeshTest : public EngineTest {
 protected:
  /// Two rooms, joined by a door of one metre at (5, 3) and a wide gap on the far right.
  SceneObject& LoadRooms(std::string_view objects = "") {
    // The text goes through fmt, which is why braces meant for the YAML are doubled.
    return LoadScene(fmt::format(R"(
plan: |
  ####################
  #..................#
  #...###......###...#
  #...###......#.#...#
  #...###......###...#
  #..................#
  #####.###########..#
  #..................#
  #..................#
  ####################
legend:
  ".": []
  "#": {{layer: Map, merge: true, BoxCollider: {{size: [1, 2, 1], center: [0, 1, 0]}}}}
objects:
  - {{NavMeshSurface: {{layers: [Map]}}}}
  - {{layer: Map, at: $planCenter, scale: $planSize, BoxCollider: {{center: [0, -0.5, 0]}}}}
{}
)",
                                 objects));
  }

  float PathLength(Vec3 from, Vec3 to) {
    // This also holds for partial paths, so the status must be checked separately.
    EXPECT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    float length = 0;
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
      length += glm::distance(path.Corners[i - 1], path.Corners[i]);
    }
    return length;
  }

  NavMeshPath path;
};

TEST_F(NavMeshTest, APathKeepsClearOfWallsAndFindsTheNarrowDoor) {
  LoadRooms();
  // The start at a height of 0.9 is brought down to the floor. The straight distance is 7, but the
  // way leads through the door at x = 5.
  EXPECT_NEAR(PathLength({1, 0.9F, 1}, {1, 0, 8}), 11.6, 0.8);
  EXPECT_EQ(path.Status, NavMeshPathStatus::PathComplete);
  EXPECT_THAT(path.Corners.front(), IsNear(Vec3(1, 0, 1), 0.01F));
  EXPECT_THAT(path.Corners.back(), IsNear(Vec3(1, 0, 8), 0.01F));
  // The door's left edge is at 4.5, and the path stays about 0.33 away from it.
  EXPECT_NEAR(path.Corners.at(1).x, 4.83, 0.2);

  // With nothing in between, a path is its two ends, even when they are the same point.
  for (const Vec3 goal : {Vec3(18, 0, 2), Vec3(1, 0, 1)}) {
    PathLength({1, 0, 1}, goal);
    EXPECT_EQ(path.Corners.size(), 2U);
  }
}

TEST_F(NavMeshTest, NeitherTheInsideNorTheTopOfAWallIsGround) {
  LoadRooms();
  // The block is three metres wide, so a radius of 1.5 from its middle just reaches its edge and
  // falls short of the cleared ground beyond.
  for (const float y : {0.F, 2.F}) EXPECT_FALSE(NavMesh::SamplePosition({5, y, 6}, 1.5F));
  // The block's edge is at 3.5, and less the clearance of 0.33 that leaves 3.17.
  EXPECT_THAT(NavMesh::SamplePosition({4, 0, 6}, 2).value(), IsNear(Vec3(3.17F, 0, 6), 0.1F));
  // The ground is within reach, but the mask leaves out its area.
  EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 1}, 2, ~NavMesh::WalkableArea));
}

TEST_F(NavMeshTest, AWalledInGoalGivesAPartialPathAndOneOffTheMeshNone) {
  LoadRooms();
  // The goal is the single open square at (14, 6), with walls all round.
  PathLength({1, 0, 1}, {14, 0, 6});
  EXPECT_EQ(path.Status, NavMeshPathStatus::PathPartial);
  EXPECT_LT(glm::distance(path.Corners.back(), Vec3(14, 0, 6)), 4);

  EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {1, 0, -9}, NavMesh::AllAreas, path));
  EXPECT_THAT(path.Corners, testing::IsEmpty());
}

TEST_F(NavMeshTest, AnObstacleClosesTheWayUntilItIsSwitchedOffOrMoved) {
  LoadRooms(
      "  - {name: Glass, layer: Map, at: [5, 1, 3], rotation: 90, scale: [0.1, 2, 1], "
      "BoxCollider: {}, NavMeshObstacle: {}}");
  const auto length = [&] { return PathLength({5, 0, 1}, {5, 0, 4}); };
  auto& glass = Get<NavMeshObstacle>("Glass");
  // With the door shut, the way leads round by the gap beyond x = 17, about 12 metres out and 12
  // back.
  EXPECT_GT(length(), 20);
  // No frame is run after the switch, so the next query must already take the change into account.
  glass.SetEnabled(false);
  EXPECT_NEAR(length(), 3, 0.01);
  glass.SetEnabled(true);
  EXPECT_GT(length(), 20);

  glass.GetTransform().SetPose({10, 1, 6}, AngleAxis(45, Axis::Up));
  glass.GetTransform().SetLocalScale({0.1F, 2, 4});
  EXPECT_NEAR(length(), 3, 0.01);
  // Turned by 45 degrees, the long side runs towards +x and +z and covers (11, 7). The point (11,
  // 5) is as far from the centre but lies off it, which proves the direction of the turn.
  EXPECT_FALSE(NavMesh::SamplePosition({11, 0, 7}, 0.1F));
  EXPECT_TRUE(NavMesh::SamplePosition({11, 0, 5}, 0.1F));
}

TEST_F(NavMeshTest, TheMeshGoesWithItsSceneAndAnAbsurdFloorIsRefused) {
  const auto unload = Scenes::UnloadAsync(LoadRooms().Name());
  // The unloading needs a frame to take effect.
  RunFrames();
  EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, 2));

  // A floor of 1e9 metres a side would take far too many cells, so the build gives up with an
  // error.
  LoadScene("objects: [{NavMeshSurface: {}, BoxCollider: {size: [1e9, 0.1, 1e9]}}]", "Huge");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("too large")));
}

}  // namespace
