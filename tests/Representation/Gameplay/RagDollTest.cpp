/*
 * Kills characters in many poses and places and checks how their bodies fall, settle, freeze and
 * stand up again. A body is simulated for about two seconds after death and then turns kinematic,
 * so the tests step time to either side of that moment and read the torso's state. Poses are
 * compared through sample points on each rigid body, taken before and after. The last test drives
 * RagdollOperations on a small rig of its own.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Rendering/Models/Model.h"
#include "Engine/Scene/SceneObject.h"
#include "Representation/Gameplay/RagDoll/RagdollOperations.h"
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using Representation::Gameplay::RagDoll::RagdollOperations;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class RagDollTest : public GameplayTest {
 protected:
  RagDollTest() { LoadArena("- {template: TestWall, at: [10, 0, -0.9], scale: [6, 1, 1]}"); }

  // Each sample point lies off the body's origin, so a limb that turns on the spot moves its point
  // as well.
  static std::vector<Vec3> Joints(const Actor& actor) {
    std::vector<Vec3> places;
    for (const auto& body : actor.Object().GetComponentsInChildren<RigidBody>()) {
      places.push_back(body->GetTransform().TransformPoint({0, -0.1F, 0.1F}));
    }
    return places;
  }

  // Points are paired by index, so both lists must come from the same character with the same
  // bodies active.
  static float FarthestMove(const std::vector<Vec3>& before, const Actor& actor) {
    float farthest = 0;
    for (std::size_t i = 0; const Vec3 place : Joints(actor)) {
      farthest = std::max(farthest, glm::distance(place, before[i++]));
    }
    return farthest;
  }

  static RigidBody& Torso(const Actor& actor) {
    return actor.Object().Find("Torso")->RequireComponent<RigidBody>();
  }

  /// His torso is low and within 30 degrees of level: he neither stands, nor sits, nor leans.
  static bool LiesDown(const Actor& actor) {
    // The height of the torso's up axis is the sine of its slope, and the sine of 30 degrees is
    // 0.5. The absolute value also admits a torso whose head end is the lower one.
    const Transform& torso = Torso(actor).GetTransform();
    return torso.Position().y < 0.55F && std::abs(torso.Up().y) < 0.5F;
  }

  /// The lowest point of what his skin draws on that bone.
  static float LowestDrawn(const Actor& actor, std::string_view bone) {
    // The result stays infinite when no enabled skin has a section on the bone.
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& skin : actor.Object().GetComponentsInChildren<SkinnedMeshRenderer>()) {
      if (!skin->Enabled()) continue;
      // Vertices of a section are stored in the space of its bone, so the bone's own matrix takes
      // them to the world.
      const Mat4 placement = actor.Object().Find(bone)->GetTransform().LocalToWorld();
      for (const auto& section : skin->GetModel()->Sections) {
        if (section->Bone != bone) continue;
        for (const Vertex& vertex : section->Solid.Shape().Vertices) {
          lowest = std::min(lowest, (placement * Vec4(vertex.Position, 1)).y);
        }
      }
    }
    return lowest;
  }

  /// Walks him sideways for a moment, so that he dies in mid-stride.
  void Stride(Actor& guard, float heading, int frames) {
    // Without its AI the guard keeps the input given here. For a heading of 0 the push is (0.3,
    // 0), straight to his right.
    guard.RemoveEffect("EnemyAI");
    const float sideways = glm::radians(heading + 90);
    guard.Input->Input2D(GameModel::InputModel::Movement2D)
        .SetValue(Vec2(std::sin(sideways), std::cos(sideways)) * 0.3F);
    RunFrames(frames);
  }
};

TEST_F(RagDollTest, ABodyFallsSettlesOnTheFloorAndIsLeftLying) {
  struct Case {
    const char* name;
    float x, heading;
  };
  for (const Case c : {Case{"PistolGunner", 0, 0},
                       {"Shotgunner", 3, 140},
                       {"JungleBoss", -5, -60},
                       {"Grenadier", 10, 0}}) {
    SCOPED_TRACE(c.name);
    Actor& guard = SpawnActor(c.name, {c.x, 0, 0});
    guard.GetEffect<Runtime::Behaviours::Aiming>()->AimAngle = c.heading;
    RunFrames(4);  // Caught in mid-turn.
    // Taken before the hit, as the fall is later judged against this guard's own height; the
    // shipped bodies differ.
    const float standingHeight = Torso(guard).Position().y;
    Hit(guard, 1e6F);
    EXPECT_FALSE(guard.Object().Find("Gun")->ActiveSelf());

    // The body is compared with itself between 1.7 and 1.95 seconds, while it is still simulated,
    // so its stillness comes from having settled and not from being frozen. At 2.15 seconds it
    // must be kinematic.
    Run(1.7F);
    const auto settled = Joints(guard);
    Run(0.25F);
    EXPECT_FALSE(Torso(guard).IsKinematic());
    EXPECT_LT(FarthestMove(settled, guard), 0.05F) << "two pixels";
    Run(0.2F);
    EXPECT_TRUE(Torso(guard).IsKinematic());
    EXPECT_LT(Torso(guard).Position().y, standingHeight * 0.65F);
    for (const auto& limb : Torso(guard).Object().GetComponentsInChildren<Collider>()) {
      EXPECT_GT(limb->WorldBounds().Min().y, -0.08F) << limb->Name();
    }
  }
}

TEST_F(RagDollTest, LegsLyingOnTheirBacksStayAboveTheFloor) {
  for (const char* name : {"PistolGunner", "Minigunner", "JungleBoss"}) {
    SCOPED_TRACE(name);
    Actor& guard = SpawnActor(name, {-5, 0, 4});
    RunFrames(2);
    Hit(guard, 1e6F);
    Run(3);
    // The legs' clearance is meant for a body on its back, so the test stops if the torso's front
    // does not point up.
    ASSERT_GT(Torso(guard).GetTransform().Forward().y, 0.9F) << "on his back";
    for (const char* leg : {"LeftLeg", "RightLeg"}) EXPECT_GT(LowestDrawn(guard, leg), -0.05F);
    // The next guard spawns on the same spot, so this body has to be gone first.
    guard.Object().Destroy();
    RunFrames(2);
  }
}

TEST_F(RagDollTest, EveryGuardLiesDownWhateverStandsAroundHim) {
  // The wall runs along x from 7 to 13, and its face is 0.4 behind z = 0.
  struct Spot {
    const char* name;
    float x, heading;
  };
  // Heading 0 looks along positive z, away from the wall, so 180 faces it and 90 turns a side to
  // it.
  const Spot spots[] = {{"in the open", -5, 0},
                        {"with his back to the wall", 8, 0},
                        {"at the end of the wall", 7, 45},
                        {"facing the wall", 10, 180},
                        {"with his side to the wall", 12, 90}};
  int frames = 0;
  for (const char* name :
       {"PistolGunner", "Shotgunner", "Grenadier", "Minigunner", "NinjaGunner", "BarrierGunner"}) {
    for (const Spot& spot : spots) {
      for (const bool striding : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {}{}", name, spot.name, striding ? " in mid-stride" : ""));
        Actor& guard = SpawnActor(name, {spot.x, 0, 0}, spot.heading);
        // The aim is set to the spawn heading too, so that the guard does not turn away from the
        // pose under test in the frames before he dies.
        guard.GetEffect<Runtime::Behaviours::Aiming>()->AimAngle = spot.heading;
        RunFrames(20);
        // The strides last 12, 13 and so on up to 31 frames and then begin at 12 again. The
        // counter runs on across guards and spots, so the deaths catch the walk in different
        // phases.
        if (striding) Stride(guard, spot.heading, 12 + frames++ % 20);
        Hit(guard, 1e6F);
        Run(3);
        EXPECT_TRUE(LiesDown(guard));
        EXPECT_TRUE(Torso(guard).IsKinematic());
        guard.Object().Destroy();
        RunFrames(2);
      }
    }
  }
}

TEST_F(RagDollTest, ABodyStillFallingWhenAnotherEffectComesFallsItsTwoSecondsFromThen) {
  Actor& guard = SpawnActor("PistolGunner", {0, 0, 3});
  RunFrames(2);
  Hit(guard, 1e6F);
  Run(1.5F);
  // The effect arrives at 1.5 seconds and starts the two seconds anew. At 2.2 the body is
  // therefore still simulated, and at 3.6 it is past the new end at 3.5.
  guard.ApplyEffect("Reload");
  Run(0.7F);
  EXPECT_FALSE(Torso(guard).IsKinematic());
  Run(1.4F);
  EXPECT_TRUE(Torso(guard).IsKinematic());
  EXPECT_TRUE(LiesDown(guard));
}

TEST_F(RagDollTest, AnExplosionThrowsWhomItKillsAndPassesOverTheLimbsOfTheLiving) {
  Actor& guard = SpawnActor("PistolGunner", {0, 0, 1});
  RunFrames(2);
  std::array<Collider*, 8> found{};
  // The guard stands one metre from the centre of this sphere, so an empty result shows that the
  // limbs of the living are not found on the Ragdoll layer.
  EXPECT_TRUE(Physics::OverlapSphere({}, 5, 1U << *Layers::Find("Ragdoll"), found).empty());

  Hit(SpawnActor("ExplosiveBarrel", {}), 1e6F);
  Run(2.5F);
  ASSERT_TRUE(guard.IsDead());
  // The barrel stands at the origin and the guard at z = 1, so the blast throws him along z.
  EXPECT_THAT(Torso(guard).Position().z, testing::AllOf(testing::Gt(2), testing::Lt(8)));
}

TEST_F(RagDollTest, ARevivedCharacterStandsUpWholeWhetherFallingOrLying) {
  Actor& hero = SpawnPlayer();
  RunFrames(2);
  const auto standing = Joints(hero);
  // Half a second catches him in mid-fall and three seconds find him frozen on the floor. Both
  // rounds are held to the same standing pose, so the first revival must leave nothing behind for
  // the second.
  for (const float deadFor : {0.5F, 3.F}) {
    Hit(hero, 1e6F);
    Run(deadFor);
    EXPECT_GT(FarthestMove(standing, hero), 0.3F);
    hero.ApplyEffect("Revive");
    RunFrames(3);
    EXPECT_LT(FarthestMove(standing, hero), 0.04F);
    EXPECT_TRUE(Object("Gun").ActiveInHierarchy());
    // No body may be left in the simulation once he stands.
    EXPECT_EQ(Physics::BodyCount(), 0U);
    Run(2);
  }
}

TEST_F(RagDollTest, OperationsReachEveryActiveBodyAndJoint) {
  auto& rig = Spawn(R"(
RagdollOperations: {applyMassSettings: true, massMultiplier: 0.5, unfreezeAllRigidbodies: true,
                    kinematic: true, projectionDistance: 0.3}
children:
  - {name: Chest, RigidBody: {freezePosition: [1, 1, 1]}, children: [{name: Neck, template: Limb}]}
  - {name: Spare, active: false, RigidBody: {mass: 2}})")
                  .RequireComponent<RagdollOperations>();
  // The lists do not exist before the first RefreshComponents, which is a different error from
  // lists that are empty.
  EXPECT_THAT([&] { rig.ApplyAll(); }, ThrowsMessage<std::exception>(HasSubstr("list is null!")));
  rig.RefreshComponents();
  rig.ApplyAll();
  EXPECT_EQ(Get<RigidBody>("Chest").Mass, 15);
  EXPECT_EQ(Get<RigidBody>("Chest").FreezePosition, Vec3(0));
  EXPECT_TRUE(Get<RigidBody>("Chest").IsKinematic());
  // The inactive Spare is not collected, so its mass stays at 2.
  EXPECT_EQ(Get<RigidBody>("Spare").Mass, 2);
  EXPECT_TRUE(Get<CharacterJoint>("Neck").EnableProjection);
  EXPECT_EQ(Get<CharacterJoint>("Neck").ProjectionDistance, 0.3F);
  EXPECT_THAT([&] { rig.SetSolverIterations(-1); },
              ThrowsMessage<std::out_of_range>(HasSubstr("count")));

  const int layer = *Layers::Find("Ragdoll");
  // Collision within the layer is switched on first, so that the check below shows the call itself
  // switching it off.
  Physics::IgnoreLayerCollision(layer, layer, false);
  rig.TryFixJitterAndArtifacts();
  EXPECT_FALSE(Physics::LayersCollide(layer, layer));

  // Switching off Chest takes its child Neck along, so the refresh finds no active body and leaves
  // the list empty.
  Object("Chest").SetActive(false);
  rig.RefreshComponents();
  EXPECT_THAT([&] { rig.ApplyAll(); }, ThrowsMessage<std::exception>(HasSubstr("list is empty!")));
}

}  // namespace
