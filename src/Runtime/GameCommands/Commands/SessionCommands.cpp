/*
 * Starts and ends sessions, parks or frees the player's actor, holds game time and pays level
 * rewards. StartGame ties the parts together: it refills the session inventory, has
 * UpdatePlayerEquipment rebuild the actor from it, reads the hearts off that actor and frees it
 * through ActivatePlayer. The order matters, as each of these steps uses what the one before it
 * left behind.
 */
#include "Runtime/GameCommands/Commands/SessionCommands.h"

#include <cstddef>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameCommands/Commands/PlayerBuildCommands.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/LevelRewards.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::GameCommands::Commands {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::Services::SoundEffects::MusicType;
using Utils::StringExtensions::StringUtils::InvalidId;

namespace {

// A character without a valid weapon of its own starts with the pistol. The result is an owning
// string, so it does not depend on the sheet's text staying alive.
std::string StartingWeaponOf(const Sheet& character) {
  const std::string_view weapon = Loadout_Weapon(character).ValueOr("");
  return std::string(InvalidId(weapon) ? "Pistol" : weapon);
}

}  // namespace

void ActivatePlayer::Describe(MemberTable& members) { members.Inject("level", level); }

// Controller, actor and control effect change together, so that a parked actor neither moves nor
// takes input. Freeing enables the actor before it applies the effect.
void ActivatePlayer::Execute(bool protect) {
  const auto actor = level->Player();
  if (!actor) return;
  actor->Object().RequireComponent<CharacterController>().SetEnabled(!protect);
  actor->SetEnabled(!protect);
  if (protect) {
    actor->RemoveEffect("PlayerControl");
  } else {
    actor->ApplyEffect("PlayerControl");
  }
}

void StartGame::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("level", level);
  members.Inject("configs", configs);
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("runKitUtils", runKitUtils);
  members.Inject("audioPlayer", audioPlayer);
  members.Inject("updatePlayerEquipment", updatePlayerEquipment);
  members.Inject("activatePlayer", activatePlayer);
}

void StartGame::Execute() {
  navigation->CloseAllPopups();
  runKitUtils->LeaveRun();
  // The session inventory starts over from what is owned for good, so nothing granted in an
  // earlier session is carried along. The loadout and BeginRun have to come after this, or the
  // clearing would wipe what they add.
  player->SessionInventory.Clear();
  player->SessionInventory.CopyFrom(player->GlobalInventory);
  GrantStartingLoadout();
  runKitUtils->BeginRun();
  updatePlayerEquipment->Execute();

  // Only the rebuilt actor knows of a heart that was bought a moment ago.
  player->Session.Hearts = RoundToInt(Durability_Hearts(level->Player()->Attributes)->Value());
  player->Session.ResetPendingHearts();

  activatePlayer->Execute(false);
  audioPlayer->PlayLoop(MusicType::Combat1);
  // Raised last, so that listeners find the actor rebuilt and enabled and the hearts set.
  globalEvents->PlayerActivated.Raise();
  globalEvents->SessionStarted.Raise();
}

void StartGame::GrantStartingLoadout() {
  constexpr int StartingToolCount = 3;
  // Reads the configs' own sheet, without a clone, because nothing here writes to it.
  const Sheet character = configs->Attributes.At(player->CharacterId);

  player->SessionInventory.SetItem(StartingWeaponOf(character), 1);
  player->SessionInventory.SetItem(Loadout_Tool(character).ValueOr(""), StartingToolCount);
  if (const auto upgrades = Loadout_Upgrades(character)) {
    // These go in before the actor is rebuilt, which is when held upgrades become effects.
    for (const std::string& upgrade : upgrades->Values) upgradeUtils->AddUpgradeItem(upgrade);
  }
}

// Needs one ResumeGame for each call: after two pauses and one resume, time still stands.
void PauseGame::Execute() { Time::Hold(); }

void ResumeGame::Execute() { Time::Release(); }

void ApplyLevelRewards::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("configs", configs);
}

// Uses the same LevelPay as a win, but never turns coins into gems. Each call pays again, and it
// asks for no save itself.
void ApplyLevelRewards::Execute() {
  const auto pay = GameUtilities::Functions::LevelPay(*configs, *player);
  player->Gems()->Add(pay.Gems);
  player->Coins()->Add(pay.Coins);
}

void FinishSession::Describe(MemberTable& members) { members.Inject("globalEvents", globalEvents); }

// Changes no state here; what follows is up to the listeners of the event.
void FinishSession::Execute() { globalEvents->SessionFinished.Raise(); }

}  // namespace Runtime::GameCommands::Commands
