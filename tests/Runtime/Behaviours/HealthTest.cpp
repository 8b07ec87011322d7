/*
 * Checks how hits, healing, revival and changed attributes move an actor's health, and what
 * follows from it: death, a switched-off collider and slow motion. Each test spawns a dummy with
 * 100 health and the attribute rows it needs, then acts on it with Hit or ApplyEffect. Those take
 * effect within the call, so most checks need no frames; only changes made straight to an
 * attribute have to wait for one.
 */
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Support/GameplayTest.h"

namespace Runtime::Behaviours {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using HealthTest = GameplayTest;

TEST_F(HealthTest, ArmourAbsorbsUpToItsRatingAndEveryHitCostsHealth) {
  float reported = 0;
  const auto listening = events.ActorDamaged.Subscribe([&](auto& hit) { reported = hit.Damage; });
  struct Case {
    float armour, rating, hit, healthLost, armourLeft;
  };
  // Armour takes the least of its amount, its rating and the hit, and health pays the rest but at
  // least 1. So 10 armour rated 4 turns a hit of 7 into 3 and keeps 6; rated 10 it takes all 7 and
  // health still pays 1. A negative amount absorbs nothing and stays as it is.
  for (const Case c : {Case{10, 4, 7, 3, 6},
                       {2, 4, 7, 5, 0},
                       {10, 10, 7, 1, 3},
                       {0, 0, 0.4F, 1, 0},
                       {-5, 4, 7, 7, -5}}) {
    SCOPED_TRACE(fmt::format("armour {}, rating {}, hit {}", c.armour, c.rating, c.hit));
    Actor& guard = SpawnDummy({}, {{"Durability-ArmorAmount", fmt::to_string(c.armour)},
                                   {"Durability-ArmorRating", fmt::to_string(c.rating)}});
    Hit(guard, c.hit);
    EXPECT_FLOAT_EQ(Health(guard), 100 - c.healthLost);
    EXPECT_FLOAT_EQ(Durability_ArmorAmount(guard.Attributes)->Value(), c.armourLeft);
    // Listeners are told what the health lost, not the size of the hit.
    EXPECT_FLOAT_EQ(reported, c.healthLost);
    EXPECT_FALSE(guard.EffectExists<Damage>());
  }

  // Without any abilities there is no durability to wear down, so not even the minimum of 1 is
  // charged.
  Actor& statue = SpawnDummy({}, {{"ActorInfo-Abilities", "[]"}});
  Hit(statue, 30);
  EXPECT_EQ(Health(statue), 100);
}

TEST_F(HealthTest, ALethalHitKillsAtOnceAndReviveBringsBackHalfTheHealth) {
  Actor& guard = SpawnDummy({});
  const auto& obstacle = guard.Object().AddComponent<NavMeshObstacle>();
  const auto& collider = guard.Object().RequireComponent<Collider>();

  Hit(guard, 500);
  EXPECT_TRUE(guard.IsDead());
  EXPECT_FALSE(collider.Enabled() || obstacle.Enabled());

  // Revival sets the health from its maximum and not from what is left: 100 - 500 would be far
  // below zero, yet he comes back with 50.
  guard.ApplyEffect("Revive");
  EXPECT_FALSE(guard.IsDead());
  EXPECT_TRUE(collider.Enabled() && obstacle.Enabled());
  EXPECT_EQ(Health(guard), 50);
}

TEST_F(HealthTest, DeathFollowsTheHealthWithinAFrameWhateverChangedIt) {
  Actor& guard = SpawnDummy({});
  // Takes the health away without any hit, so it is the actor's next frame that has to notice the
  // death, and likewise the return to life.
  Durability_Health(guard.Attributes)->SetMultiplier("Curse", -1);
  RunFrames();
  EXPECT_TRUE(guard.IsDead());
  Durability_Health(guard.Attributes)->RemoveMultiplier("Curse");
  RunFrames();
  EXPECT_FALSE(guard.IsDead());
}

TEST_F(HealthTest, HealingStopsAtFullHealthAndArmourPickupsAddUp) {
  Actor& guard = SpawnDummy({});
  Hit(guard, 50);
  // From 50, the first heal gives 80 and the second stops at 100 instead of 110.
  for (const float health : {80.F, 100.F}) {
    guard.ApplyEffect("Heal", MakeSheet({{"Heal-HealAmount", "30"}}));
    EXPECT_EQ(Health(guard), health);
  }

  // The amounts add up to 40, while the rating ends at 4, the later and lower value, and not at
  // the sum of 10.
  for (const char* rating : {"6", "4"}) {
    guard.ApplyEffect("ArmorBonus", MakeSheet({{"ArmorBonus-ArmorAmount", "20"},
                                               {"ArmorBonus-ArmorRating", rating}}));
  }
  EXPECT_EQ(Durability_ArmorAmount(guard.Attributes)->Value(), 40);
  EXPECT_EQ(Durability_ArmorRating(guard.Attributes)->Value(), 4);
}

TEST_F(HealthTest, EachHitOnAQuickActorAddsAMomentOfSlowMotionAndDeathEndsIt) {
  Actor& ninja = SpawnDummy({}, {{"ActorInfo-Abilities", "[Durability|Loadout|HitReaction]"},
                                 {"Loadout-Weapon", "Pistol"},
                                 {"Loadout-Weapons", "[Pistol]"},
                                 {"Movement-Speed", "4"},
                                 {"Aiming-Speed", "360"}});
  Hit(ninja, 1);
  Hit(ninja, 1);
  EXPECT_EQ(Time::Scale(), 0.25F);
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 3));
  // The clock stands near 0.4 when normal speed returns, the time of both hits together; a second
  // hit that only restarted the first would end it sooner.
  EXPECT_NEAR(Time::Now(), 0.4F, 0.01F);

  // After two hits of 1 this one kills, and the slow motion that a hit brings must be gone by the
  // time the call returns.
  Hit(ninja, 100);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Runtime::Behaviours
