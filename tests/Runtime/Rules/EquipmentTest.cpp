/*
 * Checks how the player's equipment follows the session inventory and how the hero's loadout
 * follows the equipment. Changes to the inventory reach the equipment at once, while the hero in
 * the scene gets them through an update command or a level restart. The fixture starts a run
 * first, because there is no loadout to look at before that.
 */
#include "Support/RulesTest.h"

namespace {

using namespace GameModel::Attributes;
using testing::ElementsAre;
using testing::Key;

class EquipmentTest : public RulesTest {
 protected:
  EquipmentTest() { StartRun(); }

  float DamageInHand() { return Attacking_MaxDamage(HeroLoadout().CurrentWeapon())->Value(); }

  GameModel::PlayerData::Inventory& inventory = player.SessionInventory;
};

TEST_F(EquipmentTest, AWeaponReplacesTheOtherOfItsSlotButNeverItself) {
  inventory.AddItem("Carbine", 2);
  inventory.AddItem("Cannon", 1);
  // Adding none of a weapon already held is still an addition; it must not make the Cannon push
  // itself out of its slot.
  inventory.AddItem("Cannon", 0);
  EXPECT_EQ(equipment->MainWeaponId(), "Cannon");
  EXPECT_EQ(equipment->SecondaryWeaponId(), "Pistol");
  EXPECT_EQ(Held("Carbine"), 0);
  EXPECT_EQ(Held("Cannon"), 1);

  // The Carbine it replaced does not come back; the slot stays empty.
  inventory.RemoveItems("Cannon");
  EXPECT_EQ(equipment->MainWeaponId(), "None");
}

TEST_F(EquipmentTest, FourKindsOfToolAreTheLimitAndAUsedUpOneMakesRoom) {
  // The run already starts with a Kit, so these three make four kinds.
  for (const char* tool : {"Rope", "Saw", "Torch"}) inventory.AddItem(tool, 1);
  EXPECT_TRUE(equipment->ToolLimitReached());
  inventory.RemoveItem("Saw", 1);
  EXPECT_FALSE(equipment->ToolLimitReached());
  EXPECT_THAT(equipment->Tools(), ElementsAre(Key("Kit"), Key("Rope"), Key("Torch")));
}

TEST_F(EquipmentTest, AWeaponDrawnAfterARebuildIsStillInHandInTheNextLevel) {
  inventory.AddItem("Carbine", 1);
  commands.UpdatePlayerEquipment->Execute();
  EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Pistol");
  // Drawn from the loadout as it is after the update, so the choice is kept only if the equipment
  // still hears of switches there.
  HeroLoadout().SwitchWeapon("Carbine");
  Finish(commands.RestartLevel->Execute());
  EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Carbine");

  // The Cannon pushes out the Carbine, which was the active weapon, and takes over as the active
  // one.
  inventory.AddItem("Cannon", 1);
  commands.UpdatePlayerEquipment->Execute();
  EXPECT_EQ(equipment->ActiveWeapon, "Cannon");
}

TEST_F(EquipmentTest, ItFollowsTheInventoryThroughAResetOfThePlayer) {
  inventory.AddItem("Carbine", 1);
  player.CopyFrom(*data.Configs.StarterPlayer());
  EXPECT_EQ(equipment->MainWeaponId(), "None");
  // The inventory is the same object after the copy, and the equipment must still react to what is
  // added to it.
  inventory.AddItem("Cannon", 1);
  EXPECT_EQ(equipment->MainWeaponId(), "Cannon");
}

TEST_F(EquipmentTest, UpdatingTheLoadoutKeepsWoundsTheWeaponInHandAndItsUpgrades) {
  Durability_Health(Hero().Attributes)->AddReduction("Damage", 30);
  inventory.AddItem("Carbine", 1);
  inventory.AddItem("DamageUpgrade", 2);
  // The second round would show an upgrade applied on top of itself, or a wound healed by the
  // rebuild.
  for (int purchase = 0; purchase < 2; ++purchase) {
    commands.UpdatePlayerLoadout->Execute();
    EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Pistol");
    EXPECT_FLOAT_EQ(DamageInHand(), 15);
  }
  EXPECT_EQ(Durability_Health(Hero().Attributes)->Value(), 70);
}

TEST_F(EquipmentTest, ABonusWeaponThatTheUpdateTakesAwayGivesWayToTheFirst) {
  // Put straight into the loadout and never into the inventory, so the update, which goes by the
  // equipment, drops it while it is in hand.
  Loadout_Weapons(Hero().Attributes)->Values.Add("Cannon");
  HeroLoadout().UpdateWeapons();
  HeroLoadout().SwitchWeapon("Cannon");
  inventory.AddItem("DamageUpgrade", 2);
  commands.UpdatePlayerLoadout->Execute();

  EXPECT_EQ(equipment->ActiveWeapon, "Pistol");
  EXPECT_FLOAT_EQ(DamageInHand(), 15);
  EXPECT_FALSE(Hero().EffectExists("EmptyMag")) << "the lost weapon's ability";
}

}  // namespace
