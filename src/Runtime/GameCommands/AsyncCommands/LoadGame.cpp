/*
 * Restores the live player from local storage and repairs it in place. The starter player serves
 * both as the fallback handed to the read and as the source of replacements. Execute first copies
 * the record into the shared player, and the mending methods then work on that copy. Amounts are
 * mended before the character and the weapons, because those two steps judge ownership by an
 * amount above zero.
 */
#include "Runtime/GameCommands/AsyncCommands/LoadGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Runtime::GameCommands::AcyncCommands {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::PlayerData::Inventory;

void LoadGame::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("runKitUtils", runKitUtils);
  members.Inject("localSaves", localSaves);
  members.Inject("cloudSaves", cloudSaves);
}

Task<> LoadGame::Execute() {
  const std::shared_ptr<Player> starter = configs->StarterPlayer();
  const Task<std::shared_ptr<Player>> reading = localSaves->Read(Commands::SaveGame::Key, starter);
  const std::shared_ptr<Player> record = co_await reading;
  // A record without a single item gets the starter's items but keeps its other fields.
  if (record->GlobalInventory.Items().empty()) {
    record->GlobalInventory.CopyFrom(starter->GlobalInventory);
  }
  player->CopyFrom(*record);
  // Set after the copy, so that the device's present language wins over one in the record.
  player->SystemLang = Application::Get().SystemLanguage;

  MendAmounts();
  MendCharacter(*starter);
  MendWeapons(*starter);
}

/// Nobody can owe an item or hold more than its limit, and an upgrade past its last level would
/// count for nothing.
void LoadGame::MendAmounts() {
  runKitUtils->Mend();
  for (Inventory* inventory : {&player->GlobalInventory, &player->SessionInventory}) {
    for (const auto& item : inventory->Items()) {
      const std::string& id = item->ItemId;
      // An upgrade's amount is its level, so its bound is the last level: a saved 7 with a last
      // level of 5 becomes 5.
      const int most = itemsUtils->IsUpgrade(id) ? upgradeUtils->GetMaxUpgradeLvl(id)
                                                 : itemsUtils->GetItemLimit(id);
      if (item->Amount() <= most) continue;
      Log::Warning(fmt::format("The saved amount of {} is more than {} can be held: {}", id, most,
                               item->Amount()));
      item->SetAmount(most);
    }
  }
}

void LoadGame::MendCharacter(const Player& starter) {
  const auto owned = [this](const std::string& id) {
    return IsPlayable(id) && player->GlobalInventory.GetItem(id)->Amount() > 0;
  };
  if (owned(player->CharacterId)) return;
  Log::Warning("The saved character cannot be played: " + player->CharacterId);
  // Held in a local, so that the iterator found and the end() it is compared with belong to the
  // same container.
  const auto items = player->GlobalInventory.Items();
  const auto another =
      std::ranges::find_if(items, [&](const auto& item) { return owned(item->ItemId); });
  // The starter's character is preferred, and another owned one is taken only if the starter's is
  // not owned. If nothing playable is owned, the lines below grant the starter's, so that the
  // player still ends up with a character.
  if (!owned(starter.CharacterId) && another != items.end()) {
    player->CharacterId = (*another)->ItemId;
    return;
  }
  player->CharacterId = starter.CharacterId;
  player->GlobalInventory.SetItem(starter.CharacterId, 1);
}

// An id without a sheet is not playable. The sheet is tested first, because the hearts can be
// looked up only in one that exists.
bool LoadGame::IsPlayable(const std::string& id) const {
  // The guards are characters too, but only one that can be played has hearts.
  const Sheet sheet = configs->Attributes.ValueOr(id);
  return sheet && Durability_Hearts(sheet);
}

/// The player who waits behind the main screen carries only what is owned for good.
void LoadGame::MendWeapons(const Player& starter) {
  const auto isHeldWeapon = [this](const auto& item) {
    return item->Amount() > 0 && itemsUtils->IsWeapon(item->ItemId);
  };
  // One held weapon is enough to leave the inventory alone. Otherwise the starter's held weapons
  // are copied over, but not its other items.
  if (std::ranges::any_of(player->GlobalInventory.Items(), isHeldWeapon)) return;
  for (const auto& item : starter.GlobalInventory.Items()) {
    if (isHeldWeapon(item)) player->GlobalInventory.SetItem(*item);
  }
}

}  // namespace Runtime::GameCommands::AcyncCommands
