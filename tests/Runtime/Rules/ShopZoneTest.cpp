/*
 * Plays the shop from the hero's side: he is placed on a slot, time runs, and the tests look at
 * coins, items, popups and the remaining slots. The fixture starts a run in a level that holds one
 * shop, called Stall, whose name begins each transaction id, as in "Stall-Wire". The slots are
 * looked up anew on each call, because sales and restarts change them. The later tests cover the
 * wait that goes on while the popup about missing money is open.
 */
#include <string>
#include <vector>

#include "Representation/UI/Windows/PlainScreens.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Support/RulesTest.h"

namespace {

using namespace Engine;
using GameModel::Actors::Actor;
using Representation::UI::Windows::NoMoney::NoMoneyItemPopup;
using Runtime::Behaviours::ShopItemZone;
using testing::UnorderedElementsAre;

class ShopZoneTest : public RulesTest {
 protected:
  // Both assets must be written before StartRun, which needs the level. The 100 coins are enough
  // for any one sale tried here, so tests about missing money lower them.
  ShopZoneTest() {
    WriteAsset("templates/ShopSlot.yaml", "Actor: {}");
    WriteLevel("Yard", "- {name: Stall, template: Shop, at: [0, 0, 5]}");
    StartRun();
    player.Coins()->SetAmount(100);
  }

  // Inactive actors are left out, so a slot that is switched off counts as absent from the stock.
  static std::vector<Ref<ShopItemZone>> Slots() {
    std::vector<Ref<ShopItemZone>> slots;
    for (const auto& actor : Object("Stall").GetComponentsInChildren<Actor>(Among::Active)) {
      if (const auto slot = actor->GetEffect<ShopItemZone>()) slots.push_back(slot);
    }
    return slots;
  }

  static std::vector<std::string> Stock() {
    std::vector<std::string> stock;
    for (const auto& slot : Slots()) stock.push_back(slot->TransactionId());
    return stock;
  }

  // Moves the hero in one jump and runs no frame, so the zone can notice him only in the frames
  // that the test runs next. The returned reference turns false once the slot is destroyed.
  Ref<ShopItemZone> StepInto(const std::string& item) {
    for (const auto& slot : Slots()) {
      if (slot->TransactionId() != "Stall-" + item) continue;
      Hero().GetTransform().SetPosition(slot->Transform().Position());
      return slot;
    }
    ThrowMissing("slot", item);
  }

  // Back to the origin, five units from the stall.
  void StepOut() { Hero().GetTransform().SetPosition({}); }

  void FillToolBelt() {
    // Wire must not be in this list, as the tests then offer it as a new kind.
    for (const char* tool : {"Rope", "Saw", "Torch"}) player.SessionInventory.AddItem(tool, 1);
  }
};

TEST_F(ShopZoneTest, TheStockSurvivesARestartAndNeverHoldsACarriedWeapon) {
  const auto stock = Stock();
  EXPECT_THAT(stock, UnorderedElementsAre("Stall-Carbine", "Stall-Wire", "Stall-DamageUpgrade"));
  Finish(commands.RestartLevel->Execute());
  EXPECT_EQ(Stock(), stock);

  player.SessionInventory.AddItem("Carbine", 1);
  Finish(commands.RestartLevel->Execute());
  EXPECT_THAT(Stock(), UnorderedElementsAre("Stall-Wire", "Stall-DamageUpgrade"));
  EXPECT_FALSE(Object("Stall/Right").ActiveSelf());
}

TEST_F(ShopZoneTest, ASaleTakesAnUnbrokenStayAndPutsTheWeaponInHand) {
  const auto slot = StepInto("Carbine");
  Run(0.9F);
  EXPECT_NEAR(slot->Progress, 0.9, 0.02);
  StepOut();
  // The zone needs a frame to see that the hero has left; without it the two stays would run
  // together.
  RunFrames();
  StepInto("Carbine");
  Run(0.9F);
  // Two stays of 0.9 seconds add up to 1.8, yet nothing is sold, so progress does not carry over.
  EXPECT_EQ(Held("Coin"), 100);

  // This stay now lasts 1.1 seconds, and the sale of 50 coins goes through.
  Run(0.2F);
  EXPECT_EQ(Held("Coin"), 50);
  EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Carbine");
  EXPECT_EQ(Slots().size(), 2U);
}

TEST_F(ShopZoneTest, ASlotSellsUntilItIsSoldOutAndARefusedSaleDoesNotCount) {
  const auto slot = StepInto("Wire");
  player.Coins()->SetAmount(0);
  EXPECT_FALSE(slot->ExecuteTransactionAndUpdateEquipment());
  player.Coins()->SetAmount(100);
  // Each sale gives 2 Wire for 10 coins, so two sales make 4 Wire and leave 80 coins. Had the
  // refused sale above counted, the slot would have closed after one.
  Run(4);
  EXPECT_EQ(Held("Wire"), 4);
  EXPECT_EQ(Held("Coin"), 80);
  EXPECT_TRUE(HeroLoadout().Tools.Contains("Wire"));
  EXPECT_FALSE(slot);
}

TEST_F(ShopZoneTest, AnUpgradeIsNotSoldPastItsLastLevel) {
  // Level 2 is the last one, so progress must not even begin.
  utils.UpgradeUtils.SetUpgradeLvl("DamageUpgrade", 2);
  const auto slot = StepInto("DamageUpgrade");
  Run(1.5F);
  EXPECT_EQ(slot->Progress, 0);
  EXPECT_FALSE(slot->ExecuteTransactionAndUpdateEquipment());
  EXPECT_EQ(Held("DamageUpgrade"), 2);
  EXPECT_EQ(Held("Coin"), 100);
}

TEST_F(ShopZoneTest, AFifthKindOfToolMustReplaceAnother) {
  FillToolBelt();
  const auto slot = StepInto("Wire");
  Run(2.5F);
  EXPECT_EQ(Popup(), "ReplaceToolPopup");
  EXPECT_EQ(slot->Progress, 0);
  EXPECT_EQ(Held("Wire"), 0);
}

TEST_F(ShopZoneTest, CoinsThatComeInWhileTheNoMoneyPopupIsOpenCompleteTheSale) {
  // One coin short of the price of 50.
  player.Coins()->SetAmount(49);
  const auto slot = StepInto("Carbine");
  Run(1.5F);
  EXPECT_EQ(Popup(), "NoMoneyItemPopup");
  EXPECT_EQ(data.Navigation.GetPopup<NoMoneyItemPopup>()->ShopItemZone, slot);

  player.Coins()->Add(1);
  RunFrames();
  EXPECT_EQ(Held("Carbine"), 1);
  EXPECT_EQ(Popup(), "");
}

TEST_F(ShopZoneTest, TheNoMoneyWaitRespectsTheToolLimit) {
  FillToolBelt();
  player.Coins()->SetAmount(0);
  StepInto("Wire");
  Run(1.5F);
  // Now the price of Wire is covered, so the full tool belt alone can stop the sale.
  player.Coins()->SetAmount(10);
  Run(0.5F);
  EXPECT_EQ(Held("Wire"), 0);
  EXPECT_EQ(Popup(), "ReplaceToolPopup");
  EXPECT_FALSE(Object("NoMoneyItemPopup").ActiveSelf());
}

TEST_F(ShopZoneTest, TheNoMoneyWaitClosesNoOtherPopup) {
  player.Coins()->SetAmount(0);
  StepInto("Carbine");
  Run(1.5F);
  // Takes the place of the popup that the wait belongs to. The coins that follow must not make the
  // wait close this one.
  data.Navigation.OpenPopup("WinScreen").Forget();
  player.Coins()->SetAmount(50);
  Run(0.5F);
  EXPECT_EQ(Popup(), "WinScreen");
}

TEST_F(ShopZoneTest, TheNoMoneyWaitEndsWithItsSlot) {
  player.Coins()->SetAmount(0);
  const auto slot = StepInto("Carbine");
  Run(1.5F);
  slot->Actor->Object().Destroy();
  // Lets the destruction take effect before the coins arrive, so that no slot is left to sell.
  RunFrames();
  player.Coins()->SetAmount(50);
  Run(0.5F);
  EXPECT_EQ(Held("Carbine"), 0);
}

}  // namespace
