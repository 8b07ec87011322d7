/*
 * Asks rays, sphere casts and overlaps about small scenes whose distances can be worked out by
 * hand. The queries fill a buffer that the caller owns and return the part in use, so the fixture
 * keeps one array for colliders and one for hits, and a later query overwrites the earlier answer.
 * Overlap turns its answer into names, which outlive the next query. Scenes are queried straight
 * after they are spawned or changed, with no frame in between; just a destroyed object is given
 * one.
 */
#include <fmt/format.h>

#include <array>

#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto All = LayerMask::All();
// A cube from -1 to 1 on each axis, two triangles to a side. It has no outer braces, so that a
// test can add `convex` beside it.
constexpr std::string_view CubeMesh =
    "vertices: [[-1,-1,-1],[1,-1,-1],[1,1,-1],[-1,1,-1],[-1,-1,1],[1,-1,1],[1,1,1],[-1,1,1]], "
    "triangles: [0,2,1, 0,3,2, 4,5,6, 4,6,7, 0,1,5, 0,5,4, 3,6,2, 3,7,6, 0,4,7, 0,7,3, 1,2,6, "
    "1,6,5]";

class PhysicsQueryTest : public EngineTest {
 protected:
  // Keeps the order of the query, which the test of a full buffer relies on.
  std::vector<std::string> Overlap(Vec3 center, float radius, LayerMask layers = All) {
    std::vector<std::string> names;
    for (const Collider* found : Physics::OverlapSphere(center, radius, layers, colliders)) {
      names.push_back(found->Name());
    }
    return names;
  }

  std::array<Collider*, 8> colliders{};
  std::array<RaycastHit, 8> hits{};
};

// For example, the box is 1 * 2 = 2 wide and turned by 90 degrees, so it reaches 1 towards the
// origin from z = 5. The lying capsule has its middle at z = 6 and half its height, 2, in front of
// that.
TEST_F(PhysicsQueryTest, EveryShapeAnswersEveryQuestionAlike) {
  // Each has a surface at z = 4 that faces the origin.
  for (const std::string& shape :
       {std::string("rotation: 90, scale: [2, 1, 1], BoxCollider: {size: [1, 2, 3]}"),
        std::string("scale: 2, SphereCollider: {}"),
        std::string("CapsuleCollider: {radius: 1, height: 4}"),
        std::string("CapsuleCollider: {radius: 0.5, height: 4, direction: Z, center: [0, 0, 1]}"),
        fmt::format("MeshCollider: {{{}, convex: true}}", CubeMesh),
        fmt::format("MeshCollider: {{{}}}", CubeMesh)}) {
    SCOPED_TRACE(shape);
    SceneObject& object = Spawn(fmt::format("{{name: It, at: [0, 0, 5], {}}}", shape));
    // The direction is 3 long, yet distances are expected in units of the world: 4, not 4 / 3.
    const Ray ahead{Vec3(0), {0, 0, 3}};

    const auto hit = Physics::Raycast(ahead, 10, All);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 4, 0.01);
    EXPECT_THAT(hit->Normal, IsNear(-Axis::Forward, 0.02F));
    EXPECT_FALSE(Physics::Raycast(ahead, 3.9F, All));
    // The widest shape, the turned box, reaches 1.5 to the side, so a ray at x = 2 passes it.
    EXPECT_FALSE(Physics::Raycast({{2, 0, 0}, Axis::Forward}, 10, All));

    ASSERT_EQ(Physics::SphereCastAll(ahead, 0.5F, 10, All, hits).size(), 1U);
    // The distance is how far the centre travels, 4 - 0.5, while the point lies on the surface.
    EXPECT_NEAR(hits[0].Distance, 3.5, 0.01);
    EXPECT_THAT(hits[0].Point, IsNear(Vec3(0, 0, 4), 0.02F));

    EXPECT_THAT(Overlap(Vec3(0), 4.02F), ElementsAre("It"));
    EXPECT_THAT(Overlap(Vec3(0), 3.98F), IsEmpty());

    // A collider that is switched off still answers about its own shape. This also clears the
    // place for the next shape, since the cast must find exactly one.
    object.SetActive(false);
    const auto& collider = object.RequireComponent<Collider>();
    EXPECT_THAT(collider.ClosestPoint(Vec3(0)), IsNear(Vec3(0, 0, 4), 0.01F));
    EXPECT_NEAR(collider.WorldBounds().Min().z, 4, 0.01);
  }
}

TEST_F(PhysicsQueryTest, ASphereCastReportsWhatItStartsInAndARayDoesNot) {
  Spawn("{name: Far, at: [0, 0, 4], BoxCollider: {}}");
  Spawn("{name: Around, BoxCollider: {size: 2}}");
  struct Case {
    Vec3 origin, direction;
    float distance;
    Vec3 point;
    std::size_t count;
  };
  // The box Around ends at z = 1. A centre inside it is itself the reported point; a centre at 1.1
  // with radius 0.2 touches the face, so the point is at z = 1. Just the first case goes on to
  // Far, whose face is at 3.5: the others are too short or have no direction, but still report
  // what they start in.
  for (const Case c : {Case{{0, 0, 0.5F}, Axis::Forward, 9, {0, 0, 0.5F}, 2},
                       {{0, 0, 1.1F}, Axis::Forward, 1, {0, 0, 1}, 1},
                       {{0, 0, 1.1F}, Axis::Forward, 0, {0, 0, 1}, 1},
                       {{0, 0, 1.1F}, Vec3(0), 9, {0, 0, 1}, 1}}) {
    ASSERT_EQ(Physics::SphereCastAll({c.origin, c.direction}, 0.2F, c.distance, All, hits).size(),
              c.count);
    EXPECT_EQ(hits[0].Collider->Name(), "Around");
    EXPECT_EQ(hits[0].Distance, 0);
    EXPECT_THAT(hits[0].Point, IsNear(c.point, 1e-4F));
  }
  EXPECT_EQ(Physics::Raycast({Vec3(0), Axis::Forward}, 9, All).value().Collider->Name(), "Far");
  EXPECT_FALSE(Physics::Raycast({{0, 0, 2}, Vec3(0)}, 9, All));
}

TEST_F(PhysicsQueryTest, ASphereRoundsTheCornerOfABox) {
  Spawn("{BoxCollider: {size: 2}}");
  // The centre is 0.4 from the corner along both axes, but 0.57 away in a straight line, more than
  // the radius.
  EXPECT_THAT(Overlap({1.4F, 0, 1.4F}, 0.5F), IsEmpty());
  const Vec3 diagonal(1, 0, -1);
  // The path runs past the corner at (2.8 - 2) / sqrt(2) = 0.57, a miss; from 2.6 it is 0.42, a
  // hit.
  EXPECT_THAT(Physics::SphereCastAll({{0, 0, 2.8F}, diagonal}, 0.5F, 9, All, hits), IsEmpty());
  ASSERT_EQ(Physics::SphereCastAll({{0, 0, 2.6F}, diagonal}, 0.5F, 9, All, hits).size(), 1U);
  EXPECT_THAT(hits[0].Point, IsNear(Vec3(1, 0, 1), 1e-3F));
}

TEST_F(PhysicsQueryTest, QueriesSeeAtOnceWhatWasMovedScaledOrSwitched) {
  SceneObject& parent =
      Spawn("{children: [{name: Cue, layer: Actors, SphereCollider: {trigger: true}}]}");
  const LayerMask actors = 1U << *Layers::Find("Actors");
  EXPECT_THAT(Overlap(Vec3(0), 0.1F, actors), ElementsAre("Cue"));
  EXPECT_THAT(Overlap(Vec3(0), 0.1F, ~actors.Bits), IsEmpty());

  for (const float x : {10.F, 20.F}) {
    parent.GetTransform().SetPosition({x, 0, 0});
    EXPECT_THAT(Overlap({x, 0, 0}, 0.1F), ElementsAre("Cue"));
  }
  // The sphere's radius grows from 0.5 to 2, so it reaches from x = 20 to 22.
  parent.GetTransform().SetLocalScale(Vec3(4));
  EXPECT_THAT(Overlap({22, 0, 0}, 0.1F), ElementsAre("Cue"));

  parent.GetTransform().SetPosition(Vec3(0));
  Get<Collider>("Cue").SetEnabled(false);
  EXPECT_THAT(Overlap(Vec3(0), 99), IsEmpty());
  Get<Collider>("Cue").SetEnabled(true);
  EXPECT_THAT(Overlap(Vec3(0), 0.1F), ElementsAre("Cue"));

  // Destruction is checked after a frame has run. The fixture adds no floor, so no collider may
  // remain.
  parent.Destroy();
  RunFrames();
  EXPECT_EQ(Physics::ColliderCount(), 0U);
}

TEST_F(PhysicsQueryTest, AFullBufferKeepsTheNearestHitsAndTheOldestOverlaps) {
  // Spawned from far to near, so that the nearest eight and the oldest eight are different boxes
  // and neither order can pass for the other.
  for (int z = 40; z > 0; --z) {
    Spawn(fmt::format("{{name: B{0}, at: [0, 0, {0}], BoxCollider: {{}}}}", z));
  }

  ASSERT_EQ(Physics::SphereCastAll({}, 0.1F, 99, All, hits).size(), hits.size());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(hits[i].Collider->Name(), fmt::format("B{}", i + 1));
  EXPECT_THAT(Overlap(Vec3(0), 99),
              ElementsAre("B40", "B39", "B38", "B37", "B36", "B35", "B34", "B33"));
  EXPECT_EQ(Physics::Raycast({}, 99, All).value().Collider->Name(), "B1");
}

TEST_F(PhysicsQueryTest, AMeshWithBadIndicesFailsToLoad) {
  // The list has one vertex, so index 7 points past its end, and the spawn itself must throw.
  EXPECT_THROW(Spawn("{MeshCollider: {vertices: [[0, 0, 0]], triangles: [0, 0, 7]}}"), DataError);
}

}  // namespace
