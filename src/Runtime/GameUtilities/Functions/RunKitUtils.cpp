#include "Runtime/GameUtilities/Functions/RunKitUtils.h"

#include <algorithm>

#include "GameModel/PlayerData/Player.h"
#include "GameModel/PlayerData/TransactionChunk.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using GameModel::PlayerData::InventoryItem;
using GameModel::PlayerData::TransactionChunk;

void RunKitUtils::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("saveGame", saveGame);
}

bool RunKitUtils::IsKit(const TransactionChunk& price, const TransactionChunk& reward) {
  return price.InventoryType == "Meta" && reward.InventoryType == "Session";
}

void RunKitUtils::Bought(const TransactionChunk& reward) {
  for (const auto& item : reward.Items) player->RunKit.AddItem(*item);
}

void RunKitUtils::BeginRun() {
  auto& held = player->SessionInventory;
  for (const auto& kit : player->RunKit.Items()) {
    // What a record that was tampered with lists beyond the armory's goods, it does not hand out.
    const std::string& id = kit->ItemId;
    if (kit->Amount() <= 0 || !(itemsUtils->IsWeapon(id) || itemsUtils->IsTool(id))) continue;
    const int amount = held.GetItem(id)->Amount() + kit->Amount();
    held.SetItem(id, std::min(amount, itemsUtils->GetItemLimit(id)));
  }
  used = held.ItemAmountChanged.Subscribe([this](const InventoryItem& item) { FollowUse(item); });
  runUnderWay = true;
}

void RunKitUtils::EndRun() {
  if (!runUnderWay) return;
  used.Clear();
  runUnderWay = false;
  player->RunKit.Clear();
}

bool RunKitUtils::Carried() const {
  return std::ranges::any_of(player->RunKit.Items(),
                             [](const auto& kit) { return kit->Amount() > 0; });
}

void RunKitUtils::FollowUse(const InventoryItem& held) {
  for (const auto& kit : player->RunKit.Items()) {
    if (kit->ItemId != held.ItemId || kit->Amount() <= held.Amount()) continue;
    player->RunKit.SetItem(kit->ItemId, std::max(held.Amount(), 0));
    saveGame->Execute();
  }
}

}  // namespace Runtime::GameUtilities::Functions
