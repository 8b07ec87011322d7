/*
 * Drives a shooter through its Loadout, Shot and Reload effects and watches magazines, speed,
 * damage and sounds. Configure sets the weapon and tool values first, then Arm spawns the shooter,
 * whose loadout builds its weapons from them. A test acts either through the trigger input, which
 * fires at the weapon's rate, or by applying Shot directly, which fires at once. Time passes only
 * inside Run and RunUntil, so the expected values follow from the seconds run. The last test
 * checks the scatter arithmetic without any scene.
 */
#include "Engine/Scene/Scenes.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Reload.h"
#include "Runtime/Behaviours/Weapons/Shot.h"
#include "Support/GameplayTest.h"

namespace Runtime::Behaviours {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::InputModel;
using testing::Contains;
using testing::ElementsAre;

class WeaponsTest : public GameplayTest {
 protected:
  WeaponsTest() {
    // Two shots a second, three cartridges and no scatter make each result countable. A reload of
    // 1.99 s ends just before a round two seconds, clear of a frame boundary.
    Configure("Pistol", {{"Attacking-Speed", "2"},
                         {"Attacking-MinDamage", "10"},
                         {"Attacking-MaxDamage", "10"},
                         {"Reload-MagCapacity", "3"},
                         {"Reload-Duration", "1.99"},
                         {"Shot-Scatter", "0"},
                         {"Shot-Loudness", "0.7"}});
    Configure("Minigun", {{"HeavyGun-MinMovementMultiplier", "-0.25"}});
    Configure("Charm", {{"ToolInfo-Abilities", "[EmptyMag]"}});
    Arm("[Pistol|None|Minigun]");
  }

  // Spawns a fresh shooter and points both members at it, so a test that calls it again works on
  // the new one. The configured weapon is not in the list, which makes the loadout choose for
  // itself.
  void Arm(const std::string& weapons) {
    shooter = SpawnDummy({}, {{"ActorInfo-Abilities", "[Durability|Loadout|Attacking]"},
                              {"Movement-Speed", "4"},
                              {"Loadout-Weapon", "Unheard of"},
                              {"Loadout-Weapons", weapons},
                              {"Loadout-Tool", "Charm"},
                              {"Loadout-Tools", "[Charm]"}});
    loadout = shooter->GetEffect<Loadout>();
  }
  void HoldTrigger() { shooter->Input->Trigger(InputModel::AttackTrigger).SetValue(true); }
  // Reads the loadout's own sheet of the Pistol, not the shared config, which keeps its 3
  // cartridges however many are fired.
  float Cartridges() const { return Reload_MagCapacity(loadout->Weapons.At("Pistol"))->Value(); }
  float Speed() const { return Movement_Speed(shooter->Attributes)->Value(); }

  Ref<Actor> shooter;
  Ref<Loadout> loadout;
};

TEST_F(WeaponsTest, AWeaponsAbilitiesRunOnlyWhileItIsInHand) {
  EXPECT_EQ(Loadout_Weapon(shooter->Attributes)->Value, "Pistol") << "the first stands in";
  int switches = 0;
  const auto listening = loadout->OnWeaponSwitched.Subscribe([&] { ++switches; });

  loadout->SwitchWeapon("Minigun");
  // The Minigun takes a quarter off the speed: 4 * (1 - 0.25) = 3.
  EXPECT_EQ(Speed(), 3);
  loadout->SwitchWeapon("Pistol");
  EXPECT_EQ(Speed(), 4);
  EXPECT_EQ(switches, 2);

  loadout->SwitchWeapon("Minigun");
  loadout->UpdateWeapons();
  EXPECT_EQ(Speed(), 3) << "a rebuild that keeps it changes nothing";

  // Leaves a reload running when the Minigun is taken away. The trigger is then held for a second,
  // and a Reload found afterwards would mean that the old one lived on or that a new shot was
  // fired.
  shooter->ApplyEffect<Shot>();
  Loadout_Weapons(shooter->Attributes)->Values.Remove("Minigun");
  loadout->UpdateWeapons();
  HoldTrigger();
  Run(1);
  EXPECT_FALSE(shooter->EffectExists("HeavyGun") || shooter->EffectExists<Reload>());
  EXPECT_EQ(Speed(), 4);
}

TEST_F(WeaponsTest, AToolsAbilitiesRunFromItsSelectionUntilItIsPutAway) {
  // The Charm is named as the configured tool, yet no tool is selected at the start.
  EXPECT_EQ(Loadout_Tool(shooter->Attributes)->Value, "None");
  loadout->SwitchTool("Charm");
  EXPECT_TRUE(shooter->EffectExists("EmptyMag"));
  loadout->SwitchTool("");
  EXPECT_FALSE(shooter->EffectExists("EmptyMag"));
  EXPECT_EQ(loadout->ActiveToolId, "None");

  loadout->SwitchTool("Charm");
  // Removing the loadout itself has to end the abilities of the selected tool as well.
  shooter->RemoveEffect<Loadout>();
  EXPECT_FALSE(shooter->EffectExists("EmptyMag"));
}

TEST_F(WeaponsTest, AToolThatIsTakenAwayInUseComesBackUnselected) {
  auto& carried = Loadout_Tools(shooter->Attributes)->Values;
  loadout->SwitchTool("Charm");
  carried.Remove("Charm");
  loadout->UpdateTools();
  EXPECT_FALSE(shooter->EffectExists("EmptyMag"));

  // Carrying the tool again is not enough to select it; that takes a new SwitchTool.
  carried.Add("Charm");
  loadout->UpdateTools();
  EXPECT_EQ(loadout->ActiveTool(), nullptr);
}

TEST_F(WeaponsTest, AHeldTriggerEmptiesTheMagazineAtTheWeaponsRateAndFiresOnAfterTheReload) {
  const Actor& target = SpawnDummy({0, 0, 1.3F});
  HoldTrigger();
  std::vector<float> health;
  // The clock stands at 0.45, 0.6, 1.1, 1.6, 3.5 and 3.8 s after the steps. The first hit falls
  // between 0.45 and 0.6, not at once, and two more follow half a second apart. The third shot, at
  // about 1.5 s, empties the magazine, so the reload ends near 3.49 s and the fourth hit shows
  // only at 3.8 s.
  for (const float seconds : {0.45F, 0.15F, 0.5F, 0.5F, 1.9F, 0.3F}) {
    Run(seconds);
    health.push_back(Health(target));
  }
  EXPECT_THAT(health, ElementsAre(100, 90, 80, 70, 70, 60));
  EXPECT_EQ(Reload_MagCapacity(configs.Attributes.At("Pistol"))->Value(), 3);

  // The trigger is still held, so only the hit on the shooter can account for the target's health
  // staying at 60.
  Hit(*shooter, 100);
  Run(1);
  EXPECT_EQ(Health(target), 60);
}

TEST_F(WeaponsTest, EveryShotStartsTheReloadOverAndItsRateSpeedsItUp) {
  shooter->ApplyEffect<Shot>();
  Run(1.5F);
  shooter->ApplyEffect<Shot>();
  // By now 2.5 s have passed since the first shot, more than a whole reload. Only because the
  // second shot started it over is it half done, 1 / 1.99, with two cartridges still gone.
  Run(1);
  EXPECT_EQ(Cartridges(), 1);
  EXPECT_NEAR(shooter->GetEffect<Reload>()->Progress(), 0.5F, 0.02F);

  shooter->GetEffect<Reload>()->ReloadRate.SetMultiplier("Haste", 4);
  // About 0.99 s of reloading is left, so it can finish in this quarter of a second only at some
  // four times the normal pace.
  Run(0.25F);
  EXPECT_EQ(Cartridges(), 3);
  EXPECT_FALSE(shooter->EffectExists<Reload>());
}

TEST_F(WeaponsTest, ASwitchCancelsTheReloadWithoutRefillingEitherWeapon) {
  loadout->SwitchWeapon("Minigun");
  // Gives the Minigun the Pistol's reload time, so the 3 s run below would be long enough to
  // refill either weapon if a reload went on.
  Reload_Duration(loadout->CurrentWeapon())->SetBaseValue(1.99F);
  const FloatHandle belt = Reload_MagCapacity(loadout->CurrentWeapon());
  belt->AddReduction("Shot", 1);
  loadout->SwitchWeapon("Pistol");
  shooter->ApplyEffect<Shot>();
  // Up to the very frame in which it would finish.
  ASSERT_TRUE(RunUntil([&] { return shooter->GetEffect<Reload>()->Progress() > 0.995F; }, 3));

  loadout->SwitchWeapon("Minigun");
  Run(3);
  EXPECT_FALSE(shooter->EffectExists<Reload>());
  EXPECT_EQ(Cartridges(), 2);
  EXPECT_EQ(belt->TotalReduction(), 1);
}

TEST_F(WeaponsTest, PelletsShareTheDamageOfOneCartridgeAndTheShotIsHeard) {
  // A fractional count divides the damage exactly but fires whole pellets: each carries 10 / 2.5 =
  // 4 and two fly, so the target loses 8, not 10. They use up one cartridge between them.
  Shot_ProjectilesPerShot(loadout->CurrentWeapon())->SetBaseValue(2.5F);
  const Actor& target = SpawnDummy({0, 0, 3});
  shooter->ApplyEffect<Shot>();
  const auto cues = Scenes::Persistent().GetComponentsInChildren<SoundCue>(Among::Active);
  ASSERT_EQ(cues.size(), 1U);
  // Copied before time runs, so the checks below do not depend on what becomes of the cue in the
  // meantime.
  const SoundData report = cues[0]->Data;
  Run(0.3F);
  EXPECT_FLOAT_EQ(Health(target), 100 - 2 * (10 / 2.5F));
  EXPECT_EQ(Cartridges(), 2);
  EXPECT_EQ(report.Id, "Pistol");
  EXPECT_EQ(report.Affiliation, "Enemy");
  EXPECT_FLOAT_EQ(report.Volume, 0.7F);
}

TEST_F(WeaponsTest, AnActorWithNoWeaponDoesNotAttack) {
  Arm("[]");
  int effects = 0;
  // Subscribed after the spawn, so the effects the actor starts with are not counted and a Shot
  // would be the first.
  const auto listening = shooter->OnEffect.Subscribe([&](std::string_view) { ++effects; });
  HoldTrigger();
  Run(1);
  EXPECT_EQ(effects, 0);
  EXPECT_THAT(warnings, Contains("NO WEAPONS IN LOADOUT actor: " + shooter->Id()));
}

TEST(ScatterTest, ItTurnsTowardPlusXButNeverPastIt) {
  // Degrees from +z toward +x, so that 90 is +x and -90 is -x.
  const auto heading = [](float degrees) { return AngleAxis(degrees, Axis::Up) * Axis::Forward; };
  struct Case {
    Vec3 aim;
    float degrees;
    Vec3 result;
  };
  // A positive angle turns toward +x from whichever side the aim is on: from 180 down to 175, from
  // -90 up to -85. From 88 a turn of 5 stops at 90. An aim already on +x stays there even for a
  // negative angle.
  for (const Case c : {Case{Axis::Forward, 5, heading(5)},
                       {Axis::Forward, -5, heading(-5)},
                       {-Axis::Forward, 5, heading(175)},
                       {heading(88), 5, Axis::Right},
                       {Axis::Right, -5, Axis::Right},
                       {-Axis::Right, 5, heading(-85)}}) {
    EXPECT_THAT(Shot::Scatter(c.aim, c.degrees), IsNear(c.result, 0.001F));
  }
}

}  // namespace
}  // namespace Runtime::Behaviours
