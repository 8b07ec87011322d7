#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameModel/PlayerData/InventoryItem.h"

namespace GameModel::PlayerData {

/// The price or the reward of one transaction.
struct TransactionChunk {
  std::vector<std::shared_ptr<InventoryItem>> Items;
  /// Where the items come from or go: "Session", or "Meta" for the global inventory.
  std::string InventoryType = "Session";
};

}  // namespace GameModel::PlayerData
