/*
 * Carries out trades that the config tables describe as a price chunk and a reward chunk, each
 * naming the inventory it belongs to. The questions about price, limit and reward only read, and a
 * shop can ask them at will. ExecuteTransaction asks two of them first, then reports the event,
 * moves the items, notes a kit purchase and saves. Price, Reward and InventoryOf are the shared
 * way from an id to its data.
 */
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using namespace GameModel::PlayerData;
namespace StringUtils = Utils::StringExtensions::StringUtils;

namespace {

/// A table may list an item in several rows.
std::int64_t TotalInChunk(const TransactionChunk& chunk, std::string_view itemId) {
  // Summed in 64 bits, so that several large rows do not overflow.
  std::int64_t total = 0;
  for (const auto& item : chunk.Items) {
    if (item->ItemId == itemId) total += item->Amount();
  }
  return total;
}

}  // namespace

void TransactionUtils::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("player", player);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("analyticsProvider", analyticsProvider);
  members.Inject("saveGame", saveGame);
  members.Inject("runKitUtils", runKitUtils);
}

std::string TransactionUtils::GetShopId(std::string_view transactionId) {
  // Without a hyphen, find gives npos and the whole id is returned.
  return std::string(transactionId.substr(0, transactionId.find('-')));
}

std::string TransactionUtils::GetItemId(std::string_view transactionId) {
  // Only the second part counts: "Shop-Item-3" gives "Item".
  const auto parts = StringUtils::Split(transactionId, '-');
  return parts.size() > 1 ? StringUtils::RemoveNumericSuffix(parts[1]) : std::string();
}

bool TransactionUtils::CanAffordTransaction(std::string_view transactionId) const {
  const Chunk& price = Price(transactionId);
  Inventory& inventory = InventoryOf(price);
  return std::ranges::all_of(price.Items, [&](const auto& item) {
    // Each row is checked against the item's total, not its own amount. Rows of 30 and 50 coins
    // need 80; checked one by one, 50 would seem enough.
    return inventory.GetItem(item->ItemId)->Amount() >= TotalInChunk(price, item->ItemId);
  });
}

int TransactionUtils::CoinPrice(std::string_view transactionId) const {
  return static_cast<int>(TotalInChunk(Price(transactionId), "Coin"));
}

int TransactionUtils::GemPrice(std::string_view transactionId) const {
  return static_cast<int>(TotalInChunk(Price(transactionId), "Gem"));
}

bool TransactionUtils::ItemLimitReached(std::string_view transactionId) const {
  const Chunk& reward = Reward(transactionId);
  Inventory& inventory = InventoryOf(reward);
  // One reward with room left is enough to let the trade through, even if the others are at their
  // limits. With no rewards all_of is true.
  return std::ranges::all_of(reward.Items, [&](const auto& item) {
    return inventory.GetItem(item->ItemId)->Amount() >= itemsUtils->GetItemLimit(item->ItemId);
  });
}

bool TransactionUtils::ExecuteTransaction(std::string_view transactionId) {
  // Both checks come before the first change, so a refusal leaves the inventories, the record and
  // the analytics untouched. A transaction without rewards is refused by the second.
  if (!CanAffordTransaction(transactionId)) {
    Log::Warning(fmt::format("ICannot Afford transaction Id: {}", transactionId));
    return false;
  }
  if (ItemLimitReached(transactionId)) {
    Log::Warning(fmt::format("Item limit reached for transaction Id: {}", transactionId));
    return false;
  }

  // Copies: whoever hears of the payment may ask about another transaction, and so move these.
  const Chunk price = Price(transactionId);
  const Chunk reward = Reward(transactionId);

  std::string event = fmt::format("transaction_{}", transactionId);
  // The id's hyphens become underscores: "Shop-Item-1" is sent as "transaction_Shop_Item_1".
  std::ranges::replace(event, '-', '_');
  analyticsProvider->SendEvent(event);

  // The price goes first, then the rewards come in. Either step may call listeners of the
  // inventory, such as Equipment, before the trade is complete.
  for (const auto& item : price.Items) InventoryOf(price).RemoveItem(*item);
  for (const auto& item : reward.Items) InventoryOf(reward).AddItem(*item);
  // A kit's items go into the session inventory above and are also noted in the kit, which
  // outlasts the session.
  if (RunKitUtils::IsKit(price, reward)) runKitUtils->Bought(reward);
  // Saved last, so that the record holds the payment, the rewards and the kit together.
  saveGame->Execute();
  return true;
}

std::string TransactionUtils::GetFirstReward(std::string_view transactionId) const {
  const auto& items = Reward(transactionId).Items;
  return items.empty() ? std::string() : items.front()->ItemId;
}

bool TransactionUtils::IsLevelUp(std::string_view transactionId) const {
  return std::ranges::any_of(Reward(transactionId).Items, [](const auto& item) {
    // The text may stand anywhere in the item's id, and one such reward is enough.
    return item->ItemId.find("LevelUp") != std::string::npos;
  });
}

Inventory& TransactionUtils::GetPriceInventory(std::string_view transactionId) const {
  return InventoryOf(Price(transactionId));
}

Inventory& TransactionUtils::GetRewardInventory(std::string_view transactionId) const {
  return InventoryOf(Reward(transactionId));
}

const TransactionChunk& TransactionUtils::Price(std::string_view transactionId) const {
  return configs->TransactionPrices[transactionId];
}

const TransactionChunk& TransactionUtils::Reward(std::string_view transactionId) const {
  return configs->TransactionRewards[transactionId];
}

Inventory& TransactionUtils::InventoryOf(const Chunk& chunk) const {
  if (chunk.InventoryType == "Session") return player->SessionInventory;
  if (chunk.InventoryType == "Meta") return player->GlobalInventory;
  // A chunk must name one of the two inventories; another name ends here with an error instead of
  // falling back to either.
  ThrowMissing("inventory", chunk.InventoryType);
}

}  // namespace Runtime::GameUtilities::Functions
