/*
 * Settles a level that was won or lost: it updates the session and the player's record, asks for a
 * save, opens the matching screen and reports to the analytics. Both ends work on the shared
 * player. They change the pending level or hearts rather than the current ones, which still
 * describe the level just played when Report reads them.
 */
#include "Runtime/GameCommands/Commands/LevelEndCommands.h"

#include <string>
#include <utility>

#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"

namespace Runtime::GameCommands::Commands {

using namespace Engine;
using GameModel::Services::SoundEffects::MusicType;

void LevelEndCommand::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("navigation", navigation);
  members.Inject("audioPlayer", audioPlayer);
  members.Inject("analyticsProvider", analyticsProvider);
  members.Inject("equipment", equipment);
  members.Inject("saveGame", saveGame);
  members.Inject("runKitUtils", runKitUtils);
}

// Sends two events, for example "levelVictory_" with the level's id, then "weapon_Pistol_Victory"
// if the pistol is active.
void LevelEndCommand::Report(const std::string& levelPrefix,
                             const std::string& weaponSuffix) const {
  analyticsProvider->SendEvent(levelPrefix + player->Session.CurrentLevelId());
  analyticsProvider->SendEvent("weapon_" + equipment->ActiveWeapon + weaponSuffix);
}

void WinLevel::Describe(MemberTable& members) {
  // The base call injects the shared members, which Execute needs as well.
  LevelEndCommand::Describe(members);
  members.Inject("globalEvents", globalEvents);
  members.Inject("configs", configs);
}

void WinLevel::Execute() {
  globalEvents->LevelVictory.Raise();
  auto& session = player->Session;
  // CurrentLevel counts from 1 here: of 5 generated levels, 4 still has a next one and 5 is the
  // last.
  const bool moreLevels = std::cmp_less(session.CurrentLevel, session.GeneratedLevels.size());
  if (moreLevels) ++session.PendingLevel;

  Pay(moreLevels);
  if (!moreLevels) runKitUtils->EndRun();
  navigation->OpenPopup(moreLevels ? "WinScreen" : "SessionFinishScreen").Forget();
  saveGame->Execute();

  audioPlayer->PlayOneShot(MusicType::Win).Forget();
  Report("levelVictory_", "_Victory");
}

void WinLevel::Pay(bool sessionGoesOn) {
  paid = GameUtilities::Functions::LevelPay(*configs, *player);
  if (!sessionGoesOn) {
    // Replaces the whole payment, so the level's own coins drop out. With 5 gems for the level and
    // 47 coins held, it pays 5 + 47 / 10 = 9 gems; the division drops the remainder.
    paid = {.Gems = paid.Gems + player->Coins()->Amount() / CoinsPerGem};
    player->StageData.StageStatus.Set(player->Session.CurrentStage, true);
  }
  player->Gems()->Add(paid.Gems);
  player->Coins()->Add(paid.Coins);
}

void LoseLevel::Execute() {
  auto& session = player->Session;
  --session.PendingHearts;
  // Tests Hearts, not the PendingHearts just lowered: at 1 the loss opens the LoseScreen, at 0 the
  // run is over.
  const bool gameOver = session.Hearts <= 0;
  if (gameOver) runKitUtils->EndRun();
  saveGame->Execute();
  audioPlayer->PlayOneShot(MusicType::Loose).Forget();

  navigation->OpenPopup(gameOver ? "GameOverScreen" : "LoseScreen").Forget();
  Report(gameOver ? "defeat_" : "levelLose_", gameOver ? "_Defeat" : "_Loose");
}

}  // namespace Runtime::GameCommands::Commands
