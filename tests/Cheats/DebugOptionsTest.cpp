/*
 * Drives the debug options by name through the test driver and checks their effect on the session,
 * the equipment, the player and the engine. An option is set by passing a value, and the answer is
 * the value now in force. The fixture starts a run on two levels before each test.
 */
#include "Engine/Core/Application.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Support/GameTest.h"

namespace {

using namespace Playtest;

class DebugOptionsTest : public GameTest {
 protected:
  DebugOptionsTest() {
    UseLevels({TestLevels::LoneGuard, TestLevels::Market});
    StartRun();
  }

  void Equip(const std::string& weapon) {
    // The id has to be set first, since EquipWeapon takes no argument of its own.
    driver->Debug("WeaponId", weapon);
    driver->Debug("EquipWeapon");
  }
};

TEST_F(DebugOptionsTest, APendingLevelBeyondTheLastWrapsToTheFirst) {
  // With two levels in use, 2 is the last one and 3 wraps round to 1.
  for (const auto& [pending, level] : {std::pair{"2", 2}, {"3", 1}}) {
    driver->Debug("PendingLevel", pending);
    driver->Debug("ApplyPendingLevel");
    driver->Until("none", 5);
    EXPECT_EQ(Session().CurrentLevel, level);
  }
}

TEST_F(DebugOptionsTest, TheEquipmentFollowsTheWeaponCheatsEvenAfterAReset) {
  // This reference is read again after ResetPlayer, so the test needs the reset to keep the same
  // object.
  const auto& equipment = Service<Runtime::Equipment>();
  driver->Debug("Gems", "900");
  Equip("Shotgun");
  driver->Debug("ResetPlayer");
  EXPECT_NE(driver->Debug("Gems"), "900");

  Equip("AssaultRifle");
  Equip("Minigun");
  EXPECT_EQ(equipment.MainWeaponId(), "Minigun");
  // Equipping the next weapon takes the previous one out of the session.
  EXPECT_EQ(SessionAmount("AssaultRifle"), 0);
  driver->Debug("RemoveWeapon");
  EXPECT_EQ(equipment.MainWeaponId(), "None");
  driver->Wait(1);
}

TEST_F(DebugOptionsTest, AnUpgradeLevelIsFeltAtOnce) {
  EXPECT_EQ(driver->Debug("UpgradeLevel"), "0");
  const float health = MaxHealthOf(PlayerActor());

  driver->Debug("UpgradeId", "HpUpgrade");
  EXPECT_EQ(driver->Debug("UpgradeLevel", "2"), "2");
  EXPECT_GT(MaxHealthOf(PlayerActor()), health);
}

TEST_F(DebugOptionsTest, TheQualityOptionsReachTheEngine) {
  // The request is out of range, and the answer shows the value that was kept.
  EXPECT_EQ(driver->Debug("MSAA", "99"), "8");
  EXPECT_EQ(driver->Debug("CameraDistance", "12.5"), "12.5");
  Engine::Application::Get().RefreshRate = 59;
  driver->Debug("SetNativeRefreshRate");
  EXPECT_EQ(Engine::Application::Get().TargetFrameRate, 59);
}

}  // namespace
