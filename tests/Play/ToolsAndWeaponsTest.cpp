/*
 * Taps the HUD's tool and weapon slots in a running level and checks the effect on the guard, the
 * hero, the amounts left and the hints. The fixture's constructor has already started the run when
 * a test body begins, so a test only gives items and taps. Given tools fill the slots in order,
 * which is why the order of the gifts decides the slot to tap.
 */
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Playtest;

class ToolsAndWeaponsTest : public GameTest {
 protected:
  ToolsAndWeaponsTest() {
    UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
    StartRun();
  }

  /// The starter's grenades keep the first tool slot, so a tool given here takes the second.
  void Give(const std::string& item) {
    // The first command names the item and the second equips it, so they must stay in this order.
    driver->Debug("WeaponId", item);
    driver->Debug("EquipWeapon");
    driver->Wait(0.3F);
  }

  void TapGroundBy(const Actor& actor) {
    // Aims at the ground one step of the forward axis away from the actor, not at the actor
    // itself.
    driver->TapAt(Service<Camera>().WorldToScreenPoint(PositionOf(actor) - Axis::Forward));
  }

  template <class T>
  static T& OnHud(std::string_view path) {
    return Scenes::FindObject("Hud")->Find(path)->RequireComponent<T>();
  }
  // Half opacity is the threshold, so a hint need not have finished fading to count as shown or
  // hidden.
  static bool HintShows(const std::string& tool) {
    return OnHud<CanvasGroup>("Tools/" + tool).Alpha > 0.5F;
  }
  static Actor& Guard() { return *Data().Level.Enemies().at(0); }
  static float Visibility() { return ActorInfo_Visibility(PlayerActor().Attributes)->Value(); }
  static const std::string& WeaponInHand() {
    return PlayerActor().GetEffect<Runtime::Behaviours::Loadout>()->CurrentWeaponId;
  }
};

TEST_F(ToolsAndWeaponsTest, AGrenadeIsThrownAtATapOnlyWhileItIsOut) {
  Actor& guard = Guard();
  // The first tap takes the grenade out and the second puts it away, so the ground tap after the
  // loop must leave all 3.
  for (const bool out : {true, false}) {
    driver->Tap("Tool1");
    driver->Wait(0.5F);
    EXPECT_EQ(HintShows("FragGrenade"), out);
  }
  TapGroundBy(guard);
  EXPECT_EQ(SessionAmount("FragGrenade"), 3);

  driver->Tap("Tool1");
  TapGroundBy(guard);
  // Stops waiting as soon as the guard is hurt. One throw then leaves 3 - 1 = 2 on the slot's
  // label.
  EXPECT_TRUE(driver->WaitUntil([&] { return HealthOf(guard) < MaxHealthOf(guard); }, 5));
  EXPECT_EQ(OnHud<TextLabel>("Tool1/Count").Text(), "2");
  EXPECT_FALSE(HintShows("FragGrenade"));
}

TEST_F(ToolsAndWeaponsTest, ADroneHuntsTheGuardNearTheTap) {
  Give("Drone");
  Actor& guard = Guard();
  driver->Tap("Tool2");
  TapGroundBy(guard);
  EXPECT_TRUE(driver->WaitUntil([&] { return HealthOf(guard) < MaxHealthOf(guard); }, 8));
  EXPECT_EQ(SessionAmount("Drone"), 0);
}

TEST_F(ToolsAndWeaponsTest, AMedKitHealsOnceAndItsEmptySlotDoesNothing) {
  Give("MedKit");
  Durability_Health(PlayerActor().Attributes)->AddReduction("Damage", 80);
  // The kit gives back 50 of the 80 lost, which leaves the hero 30 short. The second tap finds the
  // amount at 0 and must change neither number.
  for (int taps = 0; taps < 2; ++taps) {
    driver->Tap("Tool2");
    EXPECT_EQ(HealthOf(PlayerActor()), MaxHealthOf(PlayerActor()) - 30);
    EXPECT_EQ(SessionAmount("MedKit"), 0);
  }
}

TEST_F(ToolsAndWeaponsTest, TheBoxAndTheDisguiseHideThePlayerUntilTheyArePutAway) {
  Give("StealthBox");
  Give("Disguise");
  for (const auto& [slot, tool] : {std::pair{"Tool2", "StealthBox"}, {"Tool3", "Disguise"}}) {
    driver->Tap(slot);
    driver->Wait(0.5F);
    EXPECT_LT(Visibility(), 0.1F) << tool;
    EXPECT_TRUE(HintShows(tool));
    driver->Tap(slot);
    EXPECT_FLOAT_EQ(Visibility(), 1) << tool;
    // Putting the tool away does not use it up, so its amount stays at 1.
    EXPECT_EQ(SessionAmount(tool), 1);
  }
}

TEST_F(ToolsAndWeaponsTest, ASecondFingerSwitchesWeaponsWhileTheFirstSteers) {
  Give("AssaultRifle");
  // This finger stays down through the whole loop, so each switch happens while the hero is being
  // steered.
  driver->FingerDown(5, {270, 300});
  driver->FingerMove(5, {260, 290});
  for (const auto& [slot, weapon] : {std::pair{"Weapon1", "AssaultRifle"}, {"Weapon2", "Pistol"}}) {
    const Vec3 before = PositionOf(PlayerActor());
    driver->Tap(slot);
    driver->Wait(0.3F);
    EXPECT_EQ(WeaponInHand(), weapon);
    // Only the first six characters are compared, "Assaul" and "Pistol", so the shown name may
    // differ from the id after them. An id shorter than six would be read past its end.
    EXPECT_THAT(OnHud<TextLabel>("WeaponName").Text(), testing::StartsWith(std::string(weapon, 6)));
    EXPECT_GT(glm::distance(PositionOf(PlayerActor()), before), 0.05F);
  }
}

}  // namespace
