/*
 * Drives a character through scenes built from short texts and checks where it comes to rest. The
 * fixture lays a floor whose top is at y = 0; each test adds what it needs, mostly walls on the
 * Map layer, and moves a capsule. Walk goes in strides of one frame and fails as soon as the
 * ground is lost, while single Move calls cover long, vertical and empty moves. Expected positions
 * come from geometry: a character that touches a wall has its axis one radius from the surface.
 * Objects stay until their test ends, so later cases meet the earlier ones unless these are
 * switched off.
 */
#include "Engine/Physics/CharacterController.h"

#include <fmt/format.h>

#include <array>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

// Must equal the radius written in the text inside Character, because the expected positions are
// computed from this one.
constexpr float Radius = 0.35F;

class CharacterControllerTest : public EngineTest {
 protected:
  CharacterControllerTest() { Wall("at: [0, -0.5, 0], scale: [60, 1, 60]"); }

  // An empty BoxCollider is a cube of side 1 here, so the scale in the pose is the wall's size.
  // Doubled braces are fmt's way to write single ones.
  static SceneObject& Wall(std::string_view pose) {
    return Spawn(fmt::format("{{layer: Map, BoxCollider: {{}}, {}}}", pose));
  }

  // The capsule's centre is half its height above the object, so `at` is where the feet stand.
  static CharacterController& Character(Vec3 at) {
    SceneObject& object = Spawn(
        "{layer: Actors, CharacterController: {radius: 0.35, height: 1.7, center: [0, 0.85, 0]}}");
    object.GetTransform().SetPosition(at);
    return object.RequireComponent<CharacterController>();
  }

  /// Walks at 4 metres a second, and must stay on the ground.
  static Vec3 Walk(CharacterController& character, Vec3 direction, float distance) {
    // The distance is rounded to whole strides, and a blocked stride counts like any other: it is
    // the effort spent, not the length covered.
    const Vec3 stride = Normalized(direction) * 4.F * FrameTime;
    for (int i = RoundToInt(distance / glm::length(stride)); i > 0; --i) {
      character.Move(stride);
      if (!character.IsGrounded()) {
        ADD_FAILURE() << "left the ground";
        break;
      }
    }
    return character.GetTransform().Position();
  }
};

TEST_F(CharacterControllerTest, ItSlidesAlongARowOfBlocksWithoutCatchingOnTheSeams) {
  // The blocks join into one face at z = 0.5. Walking 14 * sqrt(2) diagonally asks for 14 along x,
  // so a slide that loses nothing ends at -8 + 14 = 6, with z held at 0.5 - 0.35 = 0.15.
  for (int x = -12; x < 12; ++x) Wall(fmt::format("at: [{}, 1, 1], scale: [1, 2, 1]", x));
  EXPECT_THAT(Walk(Character({-8, 0, 0}), {1, 0, 1}, 14 * std::sqrt(2.F)),
              IsNear(Vec3(6, 0, 0.5F - Radius), 0.03F));
}

TEST_F(CharacterControllerTest, ItStopsInACornerOfAnyAngleAndWalksOutAgain) {
  for (const float halfAngle : {8.F, 22.F, 45.F, 70.F}) {
    SCOPED_TRACE(halfAngle);
    SceneObject& left =
        Wall(fmt::format("at: [0, 1, 0], scale: [0.02, 2, 20], rotation: {}", halfAngle));
    SceneObject& right =
        Wall(fmt::format("at: [0, 1, 0], scale: [0.02, 2, 20], rotation: {}", -halfAngle));
    auto& character = Character({0.1F, 0, -6});

    const Vec3 stopped = Walk(character, {0.02F, 0, 1}, 30);
    // The two walls cross at the origin. The axis stays Radius plus half the wall's thickness,
    // 0.36, from each middle plane, which is 0.36 / sin(halfAngle) from the crossing: about 0.51
    // at 45 degrees, but 2.59 at 8.
    const float deepest = -(Radius + 0.01F) / std::sin(glm::radians(halfAngle));
    EXPECT_THAT(stopped, IsNear(Vec3(0, 0, deepest), 0.08F));
    EXPECT_THAT(Walk(character, -Axis::Forward, 2), IsNear(stopped - Vec3(0, 0, 2), 0.02F));

    // The next angle needs the corner empty, or the old walls and character would block it.
    for (SceneObject* object : {&left, &right, &character.Object()}) object->SetActive(false);
  }
}

TEST_F(CharacterControllerTest, OneLongMoveCrossesNoThinWall) {
  Wall("at: [0, 1, 2], scale: [9, 2, 0.02]");
  auto& character = Character(Vec3(0));
  // The near face is at 1.99, so the character stops at 1.64, although the single step would carry
  // it to 25.
  character.Move({0, 0, 25});
  EXPECT_THAT(character.GetTransform().Position(), IsNear(Vec3(0, 0, 1.99F - Radius), 0.01F));
}

TEST_F(CharacterControllerTest, ItGoesRoundAnotherCharacterAndThroughTriggersAndOtherLayers) {
  // It stands 0.1 to the right of the walker's line, so the contact is off centre and turns the
  // walker left, to 0.1 - 0.7 = -0.6. The trigger and the ragdoll box are 9 wide, too wide to be
  // walked round within this distance.
  const auto& other = Character({0.1F, 0, 2});
  Spawn("{layer: Map, at: [0, 0, 4], BoxCollider: {size: [9, 4, 1], trigger: true}}");
  Spawn("{layer: Ragdoll, at: [0, 0, 5], BoxCollider: {size: [9, 4, 1]}}");
  const Vec3 end = Walk(Character(Vec3(0)), Axis::Forward, 8);
  EXPECT_NEAR(end.x, 0.1F - 2 * Radius, 0.02);
  EXPECT_NEAR(end.y, 0, 0.002);
  EXPECT_GT(end.z, 6.5F);
  EXPECT_EQ(other.GetTransform().Position(), Vec3(0.1F, 0, 2));
}

TEST_F(CharacterControllerTest, AMoveOfNoLengthFindsTheGroundAndLeavesWhatItStandsIn) {
  Wall("at: [10, 1, 0], scale: 2");
  struct Case {
    Vec3 start, end;
    bool grounded;
  };
  // The cases in turn: on the floor, in the air, half a metre deep in the floor, and 0.2 inside
  // the block that begins at x = 9. The last depends on the first, whose character still stands at
  // the origin and pushes the newcomer out to two radii, 0.7.
  for (const Case c : {Case{{0, 0, 0}, {0, 0, 0}, true},
                       {{2, 1, 0}, {2, 1, 0}, false},
                       {{4, -0.5F, 0}, {4, 0, 0}, true},
                       {{9.2F, 0, 0}, {9 - Radius, 0, 0}, true},
                       {{0, 0, 0.2F}, {0, 0, 2 * Radius}, true}}) {
    auto& character = Character(c.start);
    character.Move(Vec3(0));
    EXPECT_THAT(character.GetTransform().Position(), IsNear(c.end, 0.01F));
    EXPECT_EQ(character.IsGrounded(), c.grounded);
  }

  // Two characters on one spot have no line between them to part along. The first must still be
  // where it stood after both have moved.
  auto& first = Character({0, 0, 20});
  Character({0, 0, 20}).Move(Vec3(0));
  first.Move(Vec3(0));
  EXPECT_THAT(first.GetTransform().Position(), IsNear(Vec3(0, 0, 20), 0.01F));
}

TEST_F(CharacterControllerTest, ItFallsToTheFloorAndTakesAKerbButNotACrate) {
  auto& character = Character({0, 3, 0});
  character.Move({0, -10, 0});
  EXPECT_TRUE(character.IsGrounded());

  // A flat plate without thickness, 6 cm up, from z = 1 to 3. The first walk ends in its middle;
  // the second steps down from it and stops at the crate, whose face is at z = 5.5.
  Spawn(R"({layer: Map, at: [0, 0.06, 2], MeshCollider: {triangles: [0, 1, 2, 0, 2, 3],
            vertices: [[-2, 0, -1], [-2, 0, 1], [2, 0, 1], [2, 0, -1]]}})");
  Wall("at: [0, 0.2, 6], scale: [9, 0.4, 1]");
  EXPECT_NEAR(Walk(character, Axis::Forward, 2).y, 0.06, 0.005);
  const Vec3 end = Walk(character, Axis::Forward, 9);
  EXPECT_THAT(end, IsNear(Vec3(0, 0, 5.5F - Radius), 0.02F));
}

TEST_F(CharacterControllerTest, ACrowdThatJostlesAmongWallsNeverEndsUpInsideAnything) {
  for (int i = 0; i < 4; ++i) {
    const Vec3 at = AngleAxis(90.F * i, Axis::Up) * Vec3(0, 1, 4);
    Wall(fmt::format("at: [{}, 1, {}], rotation: {}, scale: [9, 2, 0.1]", at.x, at.z, 90 * i));
    Wall(fmt::format("at: [{}, 1, {}], rotation: {}, scale: [2, 2, 0.3]", at.x / 2, at.z / 2,
                     37 * i));
  }
  std::vector<CharacterController*> crowd;
  // Neighbours start in opposite rows, so nobody overlaps at the beginning.
  for (int i = 0; i < 8; ++i) crowd.push_back(&Character({i - 3.5F, 0, i % 2 ? 3.4F : -3.4F}));

  std::array<Collider*, 4> found{};
  for (int turn = 0; turn < 40; ++turn) {
    // Goals may lie beyond the outer walls at 4, which keeps the crowd pressing against them.
    const Vec3 goal(Random::Range(-6.F, 6.F), 0, Random::Range(-6.F, 6.F));
    for (int frame = 0; frame < 40; ++frame) {
      for (auto* character : crowd) {
        character->Move(Normalized(goal - character->GetTransform().Position()) * 0.12F);
        const Vec3 at = character->GetTransform().Position();
        ASSERT_TRUE(character->IsGrounded());
        ASSERT_NEAR(at.y, 0, 0.003);
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 4);
        // A sphere 1 cm thinner than the capsule, held above the floor, must find just the
        // character's own collider. The buffer has room for four, so that a second one would show
        // in the count.
        ASSERT_EQ(
            Physics::OverlapSphere(at + Axis::Up, Radius - 0.01F, LayerMask::All(), found).size(),
            1U);
      }
    }
  }
}

}  // namespace
