/*
 * Plays whole duels between a simple scripted hero and single guards, and compares what they cost
 * in health and time. Duel loads an arena, walks the hero into range, waits for a death or a time
 * limit, and clears up, so that a test can call it many times in a row. Configure changes the
 * figures of the hero or a weapon beforehand.
 */
#include "Engine/Scene/Scenes.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Support/GameplayTest.h"

namespace {

using namespace Engine;
using namespace GameModel::Attributes;

class BalanceTest : public GameplayTest {
 protected:
  // Facings for the sentry: at 0 the hero comes up from behind, at 180 the two meet face to face.
  static constexpr float Unawares = 0;
  static constexpr float HeadOn = 180;

  struct Outcome {
    bool Won;
    float HealthLost;
    float Seconds;
  };

  /// The starter walks up to a sentry until it is in range, and then stands and trades fire.
  Outcome Duel(std::string_view guardType, float facing, std::string_view weapon = "Pistol") {
    // Leaves only the weapon of this duel in the session, whatever the last one used.
    player.SessionInventory.Clear();
    player.SessionInventory.SetItem(weapon, 1);
    equipment->ActiveWeapon = weapon;
    // Doubled braces are literal ones to fmt. The facing is used twice, so the sentry has the same
    // value for both entries.
    LoadArena(fmt::format("- {{template: Sentry, with: {{guard: {0}, facing: {1}, then: {1}}}}}",
                          guardType, facing));
    Run(3);
    const Actor& guard = *level.Enemies().at(0);
    const Actor& hero = SpawnPlayer({0.5F, 0, -10});
    const float range = Attacking_Range(Runtime::Behaviours::WeaponOf(hero))->Value();
    const float start = Time::Now();

    const bool decided = RunUntil(
        [&] {
          const Vec3 way = guard.GetTransform().Position() - hero.GetTransform().Position();
          // Stops a little inside the range: with a range of 10 the hero walks on until the
          // distance is below 9.
          const bool inRange = glm::length(way) < 0.9F * range;
          gameData.PlayerInput.Input2D(GameModel::InputModel::Movement2D)
              .SetValue(inRange ? Vec2(0) : Normalized(Vec2(way.x, way.z)));
          return guard.IsDead() || hero.IsDead();
        },
        40);
    // Taken before the actors go back to their pool below. Running out of time counts as not won,
    // even with the hero alive.
    const Outcome outcome{decided && !hero.IsDead(),
                          Durability_Health(hero.Attributes)->TotalReduction(),
                          Time::Now() - start};
    actorPool.ReturnAllActors();
    Scenes::UnloadAsync("Arena").Forget();
    // The unloading is not awaited, so a few frames are run before the next duel loads the arena
    // again.
    RunFrames(2);
    return outcome;
  }
};

TEST_F(BalanceTest, AGuardTakenUnawaresCostsClearlyLessThanOneMetHeadOn) {
  // Enough to outlast any of them, so that the whole cost shows.
  Configure("Commando", {{"Durability-Health", "1000"}});
  // The ninja is left out: he is there to hear a player who runs up behind him.
  for (const char* guard : {"PistolGunner", "AssaultGunner", "Shotgunner", "Grenadier",
                            "Minigunner", "BarrierGunner", "Turret"}) {
    SCOPED_TRACE(guard);
    float sneaking = 0;
    float charging = 0;
    for (int round = 0; round < 4; ++round) {
      sneaking += Duel(guard, Unawares).HealthLost;
      charging += Duel(guard, HeadOn).HealthLost;
    }
    // The four rounds are compared as sums, which evens out single shots. If charging costs 100 in
    // all, sneaking has to stay below 70.
    EXPECT_LT(sneaking, 0.7F * charging);
  }
}

TEST_F(BalanceTest, EveryWeaponBeatsAHeavyGuardSoonerThanThePistol) {
  Configure("Commando", {{"Durability-Health", "1000"}});
  const Outcome pistol = Duel("Minigunner", HeadOn);
  EXPECT_TRUE(pistol.Won);
  for (const char* weapon :
       {"Magnum", "AssaultRifle", "Shotgun", "Minigun", "GrenadeLauncher", "RocketLauncher"}) {
    SCOPED_TRACE(weapon);
    const Outcome outcome = Duel("Minigunner", HeadOn, weapon);
    // A lost or undecided duel has a duration too, so the times mean something only together with
    // a win.
    EXPECT_TRUE(outcome.Won);
    EXPECT_LT(outcome.Seconds, pistol.Seconds);
  }
}

TEST_F(BalanceTest, EveryEnemyIsADangerToOneWhoStandsStill) {
  Configure("Pistol", {{"Attacking-Speed", "0"}, {"Attacking-Range", "4"}});
  // The health equals the bound below, so each guard has to take all of it within the time limit.
  // The range of 4 brings the hero to within 3.6 of the guard.
  Configure("Commando", {{"Durability-Health", "10"}});
  for (const auto& [guard, bounty] : configs.EnemyRewards) {
    EXPECT_GE(Duel(guard, HeadOn).HealthLost, 10) << guard;
  }
}

}  // namespace
