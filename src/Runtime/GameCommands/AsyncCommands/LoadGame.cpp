#include "Runtime/GameCommands/AsyncCommands/LoadGame.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Runtime::GameCommands::AcyncCommands {

using namespace Engine;
using namespace GameModel::Attributes;

void LoadGame::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("localSaves", localSaves);
  members.Inject("cloudSaves", cloudSaves);
}

Task<> LoadGame::Execute() {
  const std::shared_ptr<Player> starter = configs->StarterPlayer();
  const Task<std::shared_ptr<Player>> reading = localSaves->Read(Commands::SaveGame::Key, starter);
  const std::shared_ptr<Player> record = co_await reading;
  if (record->GlobalInventory.Items().empty()) {
    record->GlobalInventory.CopyFrom(starter->GlobalInventory);
  }
  player->CopyFrom(*record);
  player->SystemLang = Application::Get().SystemLanguage;

  MendAmounts();
  MendCharacter(*starter);
  MendWeapons(*starter);
}

/// Nobody can owe an item, and an upgrade past its last level would count for nothing.
void LoadGame::MendAmounts() {
  for (const auto& kit : player->RunKit.Items()) kit->SetAmount(std::max(kit->Amount(), 0));
  for (const auto& item : player->GlobalInventory.Items()) {
    if (item->Amount() < 0) item->SetAmount(0);
    if (!itemsUtils->IsUpgrade(item->ItemId)) continue;
    item->SetAmount(std::min(item->Amount(), upgradeUtils->GetMaxUpgradeLvl(item->ItemId)));
  }
}

void LoadGame::MendCharacter(const Player& starter) {
  // The guards are characters too, but only one that can be played has hearts.
  const Sheet sheet = configs->Attributes.ValueOr(player->CharacterId);
  if ((sheet && Durability_Hearts(sheet)) || player->CharacterId == starter.CharacterId) return;
  Log::Warning("The saved character does not exist: " + player->CharacterId);
  player->CharacterId = starter.CharacterId;
  player->GlobalInventory.SetItem(starter.CharacterId, 1);
}

/// The player who waits behind the main screen carries only what is owned for good.
void LoadGame::MendWeapons(const Player& starter) {
  const auto isHeldWeapon = [this](const auto& item) {
    return item->Amount() > 0 && itemsUtils->IsWeapon(item->ItemId);
  };
  if (std::ranges::any_of(player->GlobalInventory.Items(), isHeldWeapon)) return;
  for (const auto& item : starter.GlobalInventory.Items()) {
    if (isHeldWeapon(item)) player->GlobalInventory.SetItem(*item);
  }
}

}  // namespace Runtime::GameCommands::AcyncCommands
