#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/PlayerData/InventoryItem.h"

namespace GameModel::ShopData {

/// A price and a reward together, each by item id.
struct Transaction {
  using ItemMap = Engine::OrderedMap<std::string, std::shared_ptr<PlayerData::InventoryItem>>;

  explicit Transaction(std::string transactionId) : TransactionId(std::move(transactionId)) {}

  std::string TransactionId;
  ItemMap Rewards;
  ItemMap Price;
  int Priority = 0;
};

}  // namespace GameModel::ShopData
