/*
 * Carries bought items over from one run to the next. Bought adds them to the record's kit,
 * BeginRun puts the kit into the session inventory and starts to listen, and FollowUse lowers the
 * kit as the run uses it. LeaveRun stops listening and keeps the rest, while EndRun also clears
 * it.
 */
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"

#include <algorithm>
#include <cstdint>

#include "GameModel/GameConfigs/Configs.h"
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
  members.Inject("configs", configs);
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
    const std::string& id = kit->ItemId;
    const int limit = KitLimit(id);
    if (kit->Amount() <= 0 || limit <= 0) continue;
    // The sum is made in 64 bits, so that two large amounts cannot overflow before the clamp. A
    // weapon held once and once in the kit makes 2, which its limit cuts to 1.
    const std::int64_t amount = std::int64_t{held.GetItem(id)->Amount()} + kit->Amount();
    held.SetItem(id, static_cast<int>(std::clamp<std::int64_t>(amount, 0, limit)));
  }
  // Subscribed only after the loop, so that filling the inventory is not taken for use.
  used = held.ItemAmountChanged.Subscribe([this](const InventoryItem& item) { FollowUse(item); });
  runUnderWay = true;
}

void RunKitUtils::LeaveRun() {
  used.Clear();
  runUnderWay = false;
}

void RunKitUtils::EndRun() {
  if (!runUnderWay) return;
  // LeaveRun also lowers the flag, so a second EndRun does nothing.
  LeaveRun();
  player->RunKit.Clear();
}

void RunKitUtils::Mend() {
  for (const auto& kit : player->RunKit.Items()) {
    // An item that no kit trade sells has the limit 0, so its amount becomes 0.
    kit->SetAmount(std::clamp(kit->Amount(), 0, KitLimit(kit->ItemId)));
  }
}

int RunKitUtils::KitLimit(std::string_view itemId) const {
  const auto soldHere = [&](const auto& trade) {
    const auto& [id, reward] = trade;
    const TransactionChunk* price = configs->TransactionPrices.Find(id);
    // A reward without a price row does not count as sold.
    return price && IsKit(*price, reward) &&
           std::ranges::any_of(reward.Items,
                               [&](const auto& item) { return item->ItemId == itemId; });
  };
  return std::ranges::any_of(configs->TransactionRewards, soldHere)
             ? itemsUtils->GetItemLimit(itemId)
             : 0;
}

void RunKitUtils::FollowUse(const InventoryItem& held) {
  for (const auto& kit : player->RunKit.Items()) {
    // The kit only ever shrinks here, and only once the run holds less than it. With 2 in the kit,
    // a fall from 5 to 4 changes nothing, but a fall to 1 sets the kit to 1 and saves. Later gains
    // do not raise it again.
    if (kit->ItemId != held.ItemId || kit->Amount() <= held.Amount()) continue;
    player->RunKit.SetItem(kit->ItemId, std::max(held.Amount(), 0));
    saveGame->Execute();
  }
}

}  // namespace Runtime::GameUtilities::Functions
