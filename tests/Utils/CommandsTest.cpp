/*
 * Checks how commands and conditions are found by name and how their text arguments reach typed
 * functions. Pay is a command class registered by Till under its class name, while Safe lists its
 * own methods in tables, which the registries take in under a prefix. The fixture supplies the
 * frames that the asynchronous command waits for.
 */
#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "Support/EngineTest.h"
#include "Utils/Commands/CommandsRegistry.h"
#include "Utils/Conditions/ConditionsRegistry.h"

namespace {

using namespace Engine;
using namespace Utils::Commands;
using namespace Utils::Conditions;
using testing::StrEq;
using testing::ThrowsMessage;

struct Pay : Command {
  void Execute(const std::string& item, float amount) { paid = fmt::format("{} {}", amount, item); }
  std::string paid;
};

struct Till : CommandsRegistry {
  // The initialiser of `pay` runs before this body, although it is declared below.
  Till() { RegisterCommand(pay); }
  std::shared_ptr<Pay> pay = CreateCommand<Pay>();
};

// The operations are private; the two Describe methods can still hand out pointers to them, being
// members themselves.
class Safe {
 public:
  void DescribeCommands(CommandTable& commands) {
    commands.Add(CommandAttribute{"Fill"}, *this, &Safe::Fill);
    // Differs from "Fill" in case alone, so it clashes with the entry above. If this one won,
    // "debug.fill" would empty the safe.
    commands.Add(CommandAttribute{"FILL"}, *this, &Safe::Empty);
    commands.Add(AsyncCommandAttribute{"FillLater"}, *this, &Safe::FillLater);
  }
  void DescribeConditions(ConditionTable& conditions) {
    conditions.Add(ConditionAttribute{"Holds"}, *this, &Safe::Holds);
  }

  int coins = 0;

 private:
  void Fill(int amount) { coins += amount; }
  void Empty(int) { coins = 0; }
  bool Holds(int amount) const { return coins >= amount; }
  Task<> FillLater(int amount) {
    co_await NextFrame();
    Fill(amount);
  }
};

using CommandsTest = EngineTest;

TEST_F(CommandsTest, ACommandRunsUnderItsClassNameWithConvertedArguments) {
  Till till;
  // Case does not matter in the name, and the text "1.5" arrives as a float.
  till.Execute("pAy", {"Gem", "1.5"});
  EXPECT_EQ(till.pay->paid, "1.5 Gem");
  till.Execute<Pay>({"Coin", "3"});
  EXPECT_EQ(till.pay->paid, "3 Coin");

  // A missing argument and one that is not a number are both refused with the same exception type.
  EXPECT_THROW(till.Execute<Pay>({"Coin"}), std::invalid_argument);
  EXPECT_THROW(till.Execute<Pay>({"Coin", "many"}), std::invalid_argument);
  EXPECT_THAT([&] { till.Execute("Rob"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Command 'Rob' not found.")));
  // Pay is registered as a plain command, and the asynchronous ones are looked up apart from
  // those.
  EXPECT_THAT([&] { till.ExecuteAsync<Pay>().Forget(); },
              ThrowsMessage<std::invalid_argument>(StrEq("AsyncCommand 'Pay' not found.")));
}

TEST_F(CommandsTest, ListedOperationsAreFoundUnderTheirPrefixAndTheFirstNameWins) {
  Safe safe;
  CommandsRegistry commands;
  ConditionsRegistry conditions;
  commands.RegisterCommands(safe, "Debug");
  conditions.AddConditions(safe, "Debug");

  commands.Execute("debug.fill", {"5"});
  const Task<> filling = commands.ExecuteAsync("debug.filllater", {"2"});
  // The later filling still waits for its frame, so the safe holds 5 coins: enough for 5 but not
  // for 7. After the frame it holds 5 + 2 = 7.
  EXPECT_TRUE(conditions.Completed("debug.holds", {"5"}));
  EXPECT_FALSE(conditions.Completed("debug.holds", {"7"}));
  RunFrames();
  EXPECT_TRUE(filling.Done());
  EXPECT_EQ(safe.coins, 7);

  // Only the prefixed name exists. For the same unknown name GetCondition returns null, whereas
  // Completed throws.
  EXPECT_EQ(conditions.GetCondition("Holds"), nullptr);
  EXPECT_THAT([&] { conditions.Completed("Holds"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Condition 'Holds' not found.")));
}

}  // namespace
