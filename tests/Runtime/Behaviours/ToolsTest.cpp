/*
 * Gives the player every tool and checks what each one does to health, visibility, skin, stock and
 * the player's running state. SwitchTool picks a tool up: the MedKit works at once, the grenade
 * and the drone wait for a Tap on a point in the world, and the StealthBox and the Disguise last
 * until something ends them. Held shows when a tool is really used up, which is not always when it
 * is chosen. The first and last tests watch the shooting of the player and of the sentry drone.
 */
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/PlayerAI.h"
#include "Runtime/Behaviours/Tools/AimedTools.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameplayTest.h"

namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Runtime::Behaviours;
using GameModel::InputModel;

/// The player at the origin, with two of every tool and a wall ahead on the right.
class ToolsTest : public GameplayTest {
 protected:
  ToolsTest() {
    LoadArena("- {template: TestWall, at: [3, 0, 2], scale: [3, 1, 0.5]}");
    hero = SpawnPlayer();
    for (const char* tool : {"MedKit", "FragGrenade", "Drone", "StealthBox", "Disguise"}) {
      player.SessionInventory.SetItem(tool, 2);
      Loadout_Tools(hero->Attributes)->Values.Add(tool);
    }
    // The ids were added straight to the attribute's list, so the loadout has to be told to read
    // it again before any tool can be chosen.
    Kit().UpdateTools();
    RunFrames();
  }

  Loadout& Kit() { return *hero->GetEffect<Loadout>(); }
  std::string State() { return hero->GetEffect<PlayerAI>()->RunningState()->Id(); }
  int Held(std::string_view tool) { return player.SessionInventory.GetItem(tool)->Amount(); }
  float Visibility() { return ActorInfo_Visibility(hero->Attributes)->Value(); }
  std::string Skin() { return ActorInfo_Skin(hero->Attributes)->Value; }

  void Tap(Vec3 point) {
    // The aim must be in place before the trigger goes up, because the tool reads both in the same
    // frame. Letting go afterwards keeps one tap from counting again in later frames.
    hero->Input->Input2D(InputModel::AimPosition2D).SetValue(camera->WorldToViewportPoint(point));
    hero->Input->Trigger(InputModel::TapTrigger).SetValue(true);
    RunFrames();
    hero->Input->Trigger(InputModel::TapTrigger).SetValue(false);
  }

  Actor& SpawnEnemy(Vec3 at) {
    // Used where the player or the sentry drone is to pick the target by itself.
    return SpawnDummy(at, {{"ActorInfo-Abilities", "[ActorInfo|Durability]"}});
  }

  /// The one of that type that is out of its pool, or null.
  static Actor* InPlay(std::string_view typeId) {
    // Gives the first match and looks anew at each call. Actors go back to their pools, so a
    // pointer kept across frames may no longer stand for one in play.
    for (const auto& actor : Scenes::Persistent().GetComponentsInChildren<Actor>(Among::Active)) {
      if (actor->ActorTypeId() == typeId) return actor.Get();
    }
    return nullptr;
  }

  Ref<Actor> hero;
};

TEST_F(ToolsTest, ThePlayerTurnsToAnEnemyInSightAndFiresOnlyInRange) {
  // Six away is near enough to turn to but too far to shoot at. Four away is in range, though
  // behind the player, who has to turn first.
  Actor& enemy = SpawnEnemy({-6, 0, 0});
  Run(1);
  EXPECT_THAT(hero->GetTransform().Forward(), IsNear(-Axis::Right, 0.01F));
  EXPECT_FALSE(hero->Input->Trigger(InputModel::AttackTrigger).Value());
  enemy.GetTransform().SetPosition({0, 0, -4});
  EXPECT_TRUE(RunUntil([&] { return enemy.IsDead(); }, 4));
}

TEST_F(ToolsTest, AMedKitHealsUpToFiftyButNotTheDead) {
  Hit(*hero, 80);
  Kit().SwitchTool("MedKit");
  // 100 - 80 + 50. The tool is used up within the call and leaves none active.
  EXPECT_EQ(Health(*hero), 70);
  EXPECT_EQ(Kit().ActiveToolId, "None");

  Hit(*hero, 99);
  Kit().SwitchTool("MedKit");
  // 70 - 99 is below zero. The second kit neither heals nor is spent, so one of the two is still
  // held.
  EXPECT_LT(Health(*hero), 0);
  EXPECT_EQ(Held("MedKit"), 1);
}

TEST_F(ToolsTest, AGrenadeWaitsForATapAndGoesOffThere) {
  const Actor& enemy = SpawnDummy({-2, 0, 7});
  Kit().SwitchTool("FragGrenade");
  // The stick is pushed sideways to show that the player stands still while aiming.
  hero->Input->Input2D(InputModel::Movement2D).SetValue({1, 0});
  Run(0.5F);
  EXPECT_EQ(State(), "AbilityAim");
  EXPECT_LT(hero->GetTransform().Position().x, 0.1F);

  Tap({-2, 0, 5.5F});
  // The grenade leaves the stock at the tap, not at the choice of the tool.
  EXPECT_EQ(Held("FragGrenade"), 1);
  EXPECT_EQ(State(), "AutoAim");
  ASSERT_TRUE(RunUntil([] { return InPlay("GrenadeExplosion"); }, 3));
  EXPECT_THAT(InPlay("GrenadeExplosion")->GetTransform().Position(),
              IsNear(Vec3(-2, 0, 5.5F), 0.7F));
  EXPECT_LT(Health(enemy), 50);
}

TEST_F(ToolsTest, AThrowThatCannotReachGetsTheTopSpeed) {
  const auto launch = [](Vec3 target) {
    return UseFragGrenade::CalculateThrowVelocity(Vec3(0), target, 60, 9.81F);
  };
  // A speed of 10 at 60 degrees: 10 * sin 60 = 8.66 upwards and 10 * cos 60 = 5 forwards.
  const Vec3 topSpeed(0, 8.66F, 5);
  // The farthest level reach at that speed is 100 * sin 120 / 9.81 = 8.828. The next target lies
  // above the line of the throw, since 1 * tan 60 = 1.73 is less than 5, so no speed reaches it. A
  // target at the start gives no direction, and only the upward part remains.
  EXPECT_THAT(launch({0, 0, 8.828F}), IsNear(topSpeed, 0.01F));
  EXPECT_THAT(launch({0, 5, 1}), IsNear(topSpeed, 0.01F));
  EXPECT_THAT(launch(Vec3(0)), IsNear(Vec3(0, 8.66F, 0), 0.01F));

  Kit().SwitchTool("FragGrenade");
  Tap({0.1F, 0, 15});
  ASSERT_TRUE(InPlay("Grenade"));
  EXPECT_THAT(InPlay("Grenade")->Object().RequireComponent<RigidBody>().Velocity(),
              IsNear(topSpeed, 0.01F));
}

TEST_F(ToolsTest, ADroneFliesRoundTheWallToTheEnemyNearestTheTapAndChoosesAgainIfItDies) {
  // About 2.8 from the tap, against 5.1 for the second dummy and 16 for the third, so the drone
  // must set out to the left.
  Actor& first = SpawnDummy({-4, 0, 9});
  const Actor& second = SpawnDummy({3, 0, 6});
  const Actor& third = SpawnDummy({0, 0, -9});
  Kit().SwitchTool("Drone");
  Tap({-2, 0, 7});
  EXPECT_EQ(Held("Drone"), 1);
  Run(0.3F);
  ASSERT_TRUE(InPlay("PlayerDrone"));
  EXPECT_LT(InPlay("PlayerDrone")->GetTransform().Position().x, -0.5F);

  // The target dies while the drone is on its way. It has to go for the second dummy and leave the
  // one far behind alone.
  Hit(first, 999);
  ASSERT_TRUE(RunUntil([] { return !InPlay("PlayerDrone"); }, 3));
  EXPECT_LT(Health(second), 30);
  EXPECT_EQ(Health(third), 100);
}

TEST_F(ToolsTest, WithNoEnemyADroneGoesOffAtTheTap) {
  Kit().SwitchTool("Drone");
  Tap({3, 0, 7});
  ASSERT_TRUE(RunUntil([] { return InPlay("DroneExplosion"); }, 3));
  EXPECT_THAT(InPlay("DroneExplosion")->GetTransform().Position(), IsNear(Vec3(3, 0, 7), 1.F));
}

TEST_F(ToolsTest, TheBoxHidesBestWhenStillHoldsFireAndIsFreeUnlessHit) {
  const Actor& enemy = SpawnEnemy({0, 0, -3});
  Kit().SwitchTool("StealthBox");
  Run(1);
  EXPECT_EQ(Skin(), "StealthBox");
  EXPECT_NEAR(Visibility(), 0.05, 1e-4);
  hero->Input->Input2D(InputModel::Movement2D).SetValue({-1, 0});
  RunFrames();
  // Moving raises the visibility to 1.5 and leaves the box a quarter of its effect: 0.95 when
  // still, 0.2375 on the move.
  EXPECT_NEAR(Visibility(), 1.5 - 0.2375, 1e-4);
  EXPECT_EQ(Health(enemy), 100);

  Kit().SwitchTool("FragGrenade");
  EXPECT_EQ(Kit().ActiveToolId, "FragGrenade");
  EXPECT_EQ(State(), "AbilityAim");
  EXPECT_EQ(Skin(), "Commando");
  // The stick is still pushed, so 1.5 is the plain value of a moving player without the box.
  EXPECT_EQ(Visibility(), 1.5F);
  EXPECT_EQ(Held("StealthBox"), 2);
}

TEST_F(ToolsTest, ALethalHitUsesUpOneBoxAndTheDeadKeepTheirSkin) {
  Kit().SwitchTool("StealthBox");
  Hit(*hero, 999);
  // Leaving the box costs nothing, but the hit that kills takes one of the two.
  EXPECT_EQ(Held("StealthBox"), 1);
  EXPECT_EQ(State(), "AutoAim");

  Kit().SwitchTool("StealthBox");
  // The dead cannot climb into the second box.
  EXPECT_EQ(Kit().ActiveToolId, "None");
  EXPECT_EQ(Skin(), "Commando");
}

TEST_F(ToolsTest, ACharacterBuiltWhileInTheBoxKeepsItsOwnSkin) {
  Kit().SwitchTool("StealthBox");
  // The new sheet replaces the attributes while the box is on. Ending the box must not write the
  // old skin over the new one.
  hero->Init("Player", "Player", configs.CloneSheet("Ninja"));
  EXPECT_EQ(Skin(), "Ninja");
}

TEST_F(ToolsTest, TheDisguiseFallsOffAtTheFirstShot) {
  Kit().SwitchTool("Disguise");
  Run(0.5F);
  EXPECT_NEAR(Visibility(), 0.075, 1e-4);
  // Spawned only after the visibility was read, since the player fires by himself and would lose
  // the disguise.
  const Actor& enemy = SpawnEnemy({0, 0, 3});
  ASSERT_TRUE(RunUntil([&] { return Health(enemy) < 100; }, 1));
  EXPECT_EQ(Visibility(), 1);
  EXPECT_EQ(Skin(), "Commando");
}

TEST_F(ToolsTest, TheSentryDroneCirclesAndShootsTheNearestEnemyThatItSeesButNeverThePlayer) {
  // With the player unarmed, whatever dies was shot by the drone.
  hero->RemoveEffect("Attacking");
  const Actor& hidden = SpawnEnemy({3, 0, 2.8F});
  const Actor& neutral = SpawnDummy({0, 0, -2}, {{"ActorInfo-Abilities", "[ActorInfo|Durability]"},
                                                 {"ActorInfo-Affiliation", "Neutral"}});
  const Actor& exposed = SpawnEnemy({-4.2F, 0, 0});
  const Transform& drone =
      actorPool.CreateActor("SentryDrone", {{0, 0, 1}}, configs.CloneSheet("SentryDrone"))
          .GetTransform();
  Run(1);
  const Vec3 before = drone.Position();
  // Half a turn at 3 radians a second takes pi / 3 seconds, so the drone should be on the opposite
  // side of the player at the same height.
  Run(glm::pi<float>() / 3);
  EXPECT_THAT(drone.Position(), IsNear(before * Vec3(-1, 1, -1), 0.1F));

  // A slight push walks the player slowly towards the exposed enemy and takes the circling drone
  // along.
  hero->Input->Input2D(InputModel::Movement2D).SetValue({-0.05F, 0});
  EXPECT_TRUE(RunUntil([&] { return exposed.IsDead(); }, 15));
  // The cast gives the list a single element type; without it the player's non-const pointer would
  // not match the other two.
  for (const Actor* spared : {&hidden, &neutral, static_cast<const Actor*>(hero.Get())}) {
    EXPECT_EQ(Health(*spared), 100) << spared->Id();
  }
}

}  // namespace
