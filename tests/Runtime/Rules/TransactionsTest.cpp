/*
 * Checks purchases and upgrades by calling the utilities directly, with no shop zone involved. A
 * transaction id names a seller and an item, and the tests compare the inventory, coins or gems
 * before and after it is executed. Logged warnings and analytics reports are checked as well,
 * since a refusal shows in the former and a sale in the latter.
 */
#include <stdexcept>
#include <string>

#include "Support/RulesTest.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class TransactionsTest : public RulesTest {
 protected:
  Runtime::TransactionUtils& transactions = utils.TransactionUtils;
  Runtime::UpgradeUtils& upgrades = utils.UpgradeUtils;
};

TEST_F(TransactionsTest, EveryRowOfAPriceMustBePaid) {
  const char* id = "Meta-HeartsMeta1";
  EXPECT_EQ(transactions.GetItemId(id), "HeartsMeta");
  EXPECT_EQ(transactions.GemPrice(id), 30);
  EXPECT_EQ(transactions.CoinPrice(id), 0);

  // One gem below the price of 30, and below, one above it, which leaves 1.
  player.Gems()->SetAmount(29);
  EXPECT_FALSE(transactions.ExecuteTransaction(id));
  EXPECT_THAT(warnings, Contains("ICannot Afford transaction Id: Meta-HeartsMeta1"));
  EXPECT_EQ(player.Gems()->Amount(), 29);

  player.Gems()->SetAmount(31);
  EXPECT_TRUE(transactions.ExecuteTransaction(id));
  // The save is read after a frame has passed, not straight after the sale.
  RunFrames(1);
  EXPECT_EQ(Saved()->Gems()->Amount(), 1);
  EXPECT_EQ(upgrades.GetUpgradeLvl("HeartsMeta"), 1);
  // Exactly one report for two attempts: the refused one must not send any.
  EXPECT_THAT(reports, Contains(HasSubstr("transaction_Meta_HeartsMeta1")).Times(1));
}

TEST_F(TransactionsTest, NothingIsSoldPastAnItemsLimit) {
  struct Case {
    const char* item;
    int before, after, coinsLeft;
  };
  // Wire is sold in twos for 10 coins. From 4 a sale reaches 6, but from 5 it would reach 7, so it
  // is refused whole and not cut down to one.
  for (const Case c : {Case{"Carbine", 0, 1, 0},
                       {"Carbine", 1, 1, 50},
                       {"Wire", 4, 6, 40},
                       {"Wire", 5, 5, 50},
                       {"Unknown", 0, 0, 50}}) {
    SCOPED_TRACE(testing::Message() << c.item << " x" << c.before);
    player.Coins()->SetAmount(50);
    player.SessionInventory.SetItem(c.item, c.before);
    // A sale must report success exactly when the amount is expected to grow.
    EXPECT_EQ(transactions.ExecuteTransaction(std::string("Stall-") + c.item), c.after > c.before);
    EXPECT_EQ(Held(c.item), c.after);
    EXPECT_EQ(Held("Coin"), c.coinsLeft);
  }
}

TEST_F(TransactionsTest, ACardShowsWhatTheNextLevelAdds) {
  struct Case {
    const char* held;
    const char* text;
  };
  // The number after the hyphen is the level already held, so "DamageUpgrade-1" asks for the gain
  // of level 2, and "DamageUpgrade-2" has no next level.
  for (const Case c : {Case{"DamageUpgrade-0", "+12.50%"},
                       {"DamageUpgrade-1", "+37.50%"},
                       {"DamageUpgrade-2", "Max Level!"},
                       {"ArmorUpgrade-0", "+2 Armor"},
                       {"FastHands-0", "Faster Shooting"},
                       {"HeartsMeta-1", "Upgrade"}}) {
    upgrades.AddUpgradeItem(c.held);
    // Written with a point here, and shown with the separator of the machine's number format.
    std::string text = c.text;
    if (const size_t point = text.find('.'); point != std::string::npos) {
      text.replace(point, 1, Utils::StringExtensions::StringUtils::SystemDecimalSeparator());
    }
    EXPECT_EQ(upgrades.GetUpgradeValueString(upgrades.ExtractId(c.held)), text) << c.held;
  }
  EXPECT_THAT(warnings, Contains("No target attribute id for upgrade: HeartsMeta"));
  // An id without a level cannot be read, and nothing is assumed in its place.
  EXPECT_THROW(upgrades.AddUpgradeItem("DamageUpgrade"), std::invalid_argument);
}

}  // namespace
