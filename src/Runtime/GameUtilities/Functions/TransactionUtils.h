#pragma once

#include <string>
#include <string_view>

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace GameModel::PlayerData {
class Inventory;
struct TransactionChunk;
}  // namespace GameModel::PlayerData
namespace Runtime::GameCommands::Commands {
class SaveGame;
}

namespace Runtime::GameUtilities::Functions {

/// Every purchase and reward: a price out of one inventory, a reward into another. A transaction's
/// id is "Shop-Item", perhaps with a number after it. An unknown one costs and gives nothing.
class TransactionUtils {
 public:
  static std::string GetShopId(std::string_view transactionId);
  /// Without its trailing number; empty for an id that names no item.
  static std::string GetItemId(std::string_view transactionId);

  bool CanAffordTransaction(std::string_view transactionId) const;
  int CoinPrice(std::string_view transactionId) const;
  int GemPrice(std::string_view transactionId) const;

  /// True when the player can hold no more of any of its rewards, and so when it has none.
  bool ItemLimitReached(std::string_view transactionId) const;

  /// Pays, grants and saves. False, with a warning and no change, when the price cannot be paid or
  /// the limit is reached.
  bool ExecuteTransaction(std::string_view transactionId);

  /// Empty when it has none.
  std::string GetFirstReward(std::string_view transactionId) const;
  bool IsLevelUp(std::string_view transactionId) const;

  GameModel::PlayerData::Inventory& GetPriceInventory(std::string_view transactionId) const;
  GameModel::PlayerData::Inventory& GetRewardInventory(std::string_view transactionId) const;

  void Describe(Engine::MemberTable& members);

 private:
  using Chunk = GameModel::PlayerData::TransactionChunk;

  const Chunk& Price(std::string_view transactionId) const;
  const Chunk& Reward(std::string_view transactionId) const;
  GameModel::PlayerData::Inventory& InventoryOf(const Chunk& chunk) const;

  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
  Engine::Injected<GameCommands::Commands::SaveGame> saveGame;
  Engine::Injected<RunKitUtils> runKitUtils;
};

}  // namespace Runtime::GameUtilities::Functions
