/*
 * Drives whole sessions through the menus, stage after stage. A session starts on the main screen,
 * spends gems on upgrades, picks the stage and perhaps a weapon, lets a fresh Bot play, and taps
 * its way back. Menu taps go through TapFor, which waits for the popup that should follow, so the
 * next step can count on its screen.
 */
#include "playtest/Bot/Campaign.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Core/Time.h"
#include "GameModel/Game/GameData.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

namespace Time = Engine::Time;
using GameModel::Game::GameData;
using Runtime::GameUtilities::Functions::TransactionUtils;
using Runtime::GameUtilities::Functions::UpgradeUtils;

constexpr float ScreenSeconds = 5;
constexpr std::array StageButtons{"Missions/Jungle", "Missions/Desert", "Missions/Base"};
constexpr std::array<std::string_view, 3> WantedUpgrades{"HealthMeta", "ArmorMeta", "HeartsMeta"};
const std::string WantedWeapon = "AssaultRifle";

int Gems() { return Service<GameData>().Player.Gems()->Amount(); }

// An empty transaction stands for no further level. The highest int is then a price that no purse
// can meet, which ends the buying loop once nothing is left to buy.
int NextLevelPrice(std::string_view upgrade) {
  const auto& entry = Service<GameData>().Configs.Shops.At("MetaUpgrades").Entries.At(upgrade);
  const std::string next = entry.GetTransaction(Service<UpgradeUtils>().GetUpgradeLvl(upgrade));
  return next.empty() ? std::numeric_limits<int>::max()
                      : Service<TransactionUtils>().GemPrice(next);
}

}  // namespace

std::vector<SessionRecord> Campaign::Finish(float seconds) {
  const float deadline = Time::UnscaledNow() + seconds;
  driver.Until("MainScreen", ScreenSeconds);
  std::vector<SessionRecord> sessions;
  for (const auto& [stage, slots] : Service<GameData>().Configs.Levels) {
    while (!Service<GameData>().Player.StageData.StageStatus.ValueOr(stage, false)) {
      // A lost session leaves the stage open, and it is played again. All sessions share one
      // deadline, so each gets what is left of it.
      sessions.push_back(Play(stage, deadline - Time::UnscaledNow()));
    }
  }
  return sessions;
}

SessionRecord Campaign::Play(int stage, float seconds) {
  SessionRecord record{.Stage = stage};
  driver.Until("MainScreen", ScreenSeconds);
  BuyUpgrades(record);
  StartRun(record);

  // Read after the purchases, so that the difference at the end leaves them out.
  const int gems = Gems();
  Bot bot(driver, skill);
  bot.PlaySession(seconds);
  record.Levels = bot.Played();
  // Has to be read before the tap below, which leaves this screen.
  record.Finished = TopPopup() == "SessionFinishScreen";
  TapFor(record.Finished ? "ContinueButton" : "MainMenuButton", "MainScreen");
  record.Gems = Gems() - gems;
  return record;
}

void Campaign::BuyUpgrades(SessionRecord& record) {
  // A first session is played as the game offers it.
  if (Service<GameData>().Player.MaxLevel <= 1) return;
  const int weaponPrice = Service<TransactionUtils>().GemPrice("Weapons-" + WantedWeapon);
  TapFor("SquadButton", "CharactersScreen");
  while (true) {
    const std::string cheapest(std::ranges::min(WantedUpgrades, {}, NextLevelPrice));
    const int gems = Gems();
    // The weapon's price is kept back. With 100 gems, a weapon at 60 and upgrades at 30, one is
    // bought, as 30 is within 40; then 10 is too little.
    if (NextLevelPrice(cheapest) > gems - weaponPrice) break;
    TapFor(cheapest + "/BuyButton", "CharactersScreen");
    // Without this, a tap that buys nothing would be repeated without end.
    if (Gems() == gems) throw Failure("A tap did not buy " + cheapest);
    record.Bought.push_back(cheapest);
  }
  TapFor("BackButton", "MainScreen");
}

void Campaign::StartRun(SessionRecord& record) {
  if (Service<GameData>().Player.Session.CurrentStage != record.Stage) {
    TapFor(StageButtons.at(record.Stage - 1), "MainScreen");
  }
  if (record.Stage == 1 ||
      !Service<TransactionUtils>().CanAffordTransaction("Weapons-" + WantedWeapon)) {
    return TapFor("PlayButton", "none");
  }
  TapFor("ArmoryButton", "WeaponsScreen");
  TapFor("Weapons/" + WantedWeapon, "WeaponsScreen");
  TapFor("BuyButton", "WeaponsScreen");
  TapFor("ReadyButton", "none");
  record.Bought.push_back(WantedWeapon);
}

void Campaign::TapFor(const std::string& button, const std::string& popup) {
  driver.Tap(button);
  driver.Until(popup, ScreenSeconds);
}

}  // namespace Playtest
