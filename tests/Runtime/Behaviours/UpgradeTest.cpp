/*
 * Applies upgrade effects to a spawned player and checks the numbers they leave on the actor and
 * on the weapon in hand. The fixture loads the arena before it spawns the hero, and the tests
 * share that hero, the configs and the pools of GameplayTest. Most checks read a TotalMultiplier,
 * where 1 means untouched, so they hold whatever the base values are. The remaining tests follow
 * an effect beyond the hero's own figures, into pooled actors, paid rewards, warnings and
 * exceptions.
 */
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Tools/PlannedTools.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Runtime::Behaviours;

namespace {

struct UpgradeTest : GameplayTest {
  UpgradeTest() {
    LoadArena();
    hero = SpawnPlayer();
  }

  // Joins the actor's attributes and those of the weapon in hand into one string, so that a change
  // to either shows up in a plain comparison.
  std::string Figures() const { return hero->Attributes->ToString() + WeaponOf(*hero)->ToString(); }

  /// A guard who has just died out of the reach of the player's pull.
  void KillGuard(int bounty) {
    Actor& guard = SpawnDummy({0, 0, 5}, {{"ActorInfo-Abilities", "[Durability|BountyOnDeath]"}});
    // The bounty is set for the guard's whole type, and before the hit, since the death that pays
    // it follows from that hit.
    configs.EnemyRewards.Set(guard.ActorTypeId(), {guard.ActorTypeId(), bounty});
    Hit(guard, 1000);
  }

  Ref<Actor> hero;
};

TEST_F(UpgradeTest, EveryShippedLevelOfAnAttributeUpgradeChangesSomethingAndTakesItBack) {
  // Effects that act on something other than attributes, so Figures() has to stay the same while
  // they are applied.
  const OrderedSet<std::string> noFigures{"CoinDropSession", "GemDropUpgrade", "SentryDrone",
                                          "HitReaction"};
  const std::string before = Figures();
  int levels = 0;
  for (const auto& [id, type] : configs.EntityTypes) {
    if (!type.ends_with("Upgrade")) continue;
    SCOPED_TRACE(id);
    const Sheet sheet = configs.CloneSheet(id);
    // Only the first ability of each sheet is tried; an upgrade that lists several has the others
    // left out of this loop.
    const std::string effect = *ActorInfo_Abilities(sheet)->Values.begin();
    hero->ApplyEffect(effect, sheet);
    // Compares two truths: the figures are unchanged exactly when the effect is listed in
    // noFigures. A listed effect that starts to change a figure fails here too.
    EXPECT_EQ(Figures() == before, noFigures.Contains(effect));
    hero->RemoveEffect(effect);
    EXPECT_EQ(Figures(), before);
    ++levels;
  }
  // Without this the test would pass with no upgrade in the configs at all.
  EXPECT_GT(levels, 0);
}

TEST_F(UpgradeTest, WeaponUpgradesFollowEverySwitchWithoutAddingUp) {
  const auto loadout = hero->GetEffect<Loadout>();
  Loadout_Weapons(hero->Attributes)->Values.Add("AssaultRifle");
  loadout->UpdateWeapons();
  hero->ApplyEffect("DamageSession", MakeSheet({{"DamageSession-Percent", "0.25"}}));
  hero->ApplyEffect("FastHands", MakeSheet({{"FastHands-NonAutoMultiplier", "0.5"},
                                            {"SpecialTraining-ReloadReduction", "0.25"}}));

  // Each weapon is drawn twice, because a bonus that was added again on every switch would show
  // only on the second visit, as 1.5 instead of 1.25.
  for (const std::string weapon : {"AssaultRifle", "Pistol", "AssaultRifle", "Pistol"}) {
    loadout->SwitchWeapon(weapon);
    const Sheet sheet = loadout->CurrentWeapon();
    EXPECT_FLOAT_EQ(Attacking_MinDamage(sheet)->TotalMultiplier(), 1.25F);
    EXPECT_FLOAT_EQ(Reload_Duration(sheet)->TotalMultiplier(), 0.75F);
    // FastHands speeds up the Pistol alone, 1 + 0.5; the AssaultRifle keeps its rate.
    EXPECT_FLOAT_EQ(Attacking_Speed(sheet)->TotalMultiplier(), weapon == "Pistol" ? 1.5F : 1);
  }
}

TEST_F(UpgradeTest, AGlassCannonPaysInHealthAndSpeedCountsFivefoldInTurning) {
  hero->ApplyEffect("GlassCannon", MakeSheet({{"GlassCannon-BonusDamagePercent", "0.5"},
                                              {"GlassCannon-HpPercent", "0.3"}}));
  hero->ApplyEffect("SpeedMeta", MakeSheet({{"SpeedMeta-PercentBonus", "0.1"}}));
  EXPECT_FLOAT_EQ(Attacking_MaxDamage(WeaponOf(*hero))->TotalMultiplier(), 1.5F);
  EXPECT_FLOAT_EQ(Durability_Health(hero->Attributes)->TotalMultiplier(), 0.7F);
  EXPECT_FLOAT_EQ(Movement_Speed(hero->Attributes)->TotalMultiplier(), 1.1F);
  // Turning gains five times the bonus, 1 + 5 * 0.1 = 1.5, where movement gains it once.
  EXPECT_FLOAT_EQ(Aiming_Speed(hero->Attributes)->TotalMultiplier(), 1.5F);
}

TEST_F(UpgradeTest, TheShieldSlowsItsBearerUntilItBreaks) {
  hero->ApplyEffect("ShieldUpgrade");
  EXPECT_FLOAT_EQ(Movement_Speed(hero->Attributes)->TotalMultiplier(), 0.75F);
  // Index 0 is the hero's own Actor, as the search starts at the object itself, so index 1 is the
  // shield's.
  Hit(*hero->Object().GetComponentsInChildren<Actor>(Among::Active).at(1), 10000);
  EXPECT_FLOAT_EQ(Movement_Speed(hero->Attributes)->TotalMultiplier(), 1);
}

TEST_F(UpgradeTest, ASentryThatThePoolHasTakenBackIsNotReturnedTwice) {
  hero->ApplyEffect("SentryDrone");
  actorPool.ReturnAllActors();
  // Created after the pool took the drone back, so it may be the very object the effect had used.
  // Removing the effect must not switch it off.
  const Actor& next = actorPool.CreateActor("SentryDrone", {}, configs.CloneSheet("SentryDrone"));
  hero->RemoveEffect("SentryDrone");
  EXPECT_TRUE(next.Object().ActiveSelf());
}

TEST_F(UpgradeTest, AKillPaysFiveAtOnceAndAVictoryPullsInTheRest) {
  hero->ApplyEffect("CoinDropSession", MakeSheet({{"CoinDropSession-Percent", "0.5"}}));
  hero->ApplyEffect("GemDropUpgrade");
  Configure("Coin", {{"Coin-Amount", "2.5"}});
  const int gems = player.Gems()->Amount();
  KillGuard(12);
  Run(2);
  EXPECT_EQ(player.Coins()->Amount(), 5);

  events.LevelVictory.Raise();
  Run(3);
  // The 5 coins already paid stay, and the victory brings 8 more, 13 in all.
  EXPECT_EQ(player.Coins()->Amount(), 5 + 4 * 2);
  EXPECT_EQ(player.Gems()->Amount(), gems + 1);
}

TEST_F(UpgradeTest, ReservedEffectsWarnAndMeleeIsRefused) {
  hero->ApplyEffect("InBox");
  EXPECT_THAT(warnings, testing::Contains("NotImplemented"));
  EXPECT_THROW(hero->ApplyEffect("Melee"), std::logic_error);
  EXPECT_THROW(hero->ApplyEffect<UseSmokeGrenade>(), MissingError);
}

}  // namespace
