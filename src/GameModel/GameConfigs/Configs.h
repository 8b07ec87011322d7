#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "GameModel/GameConfigs/DTO/Records.h"
#include "GameModel/GameConfigs/Table.h"
#include "GameModel/LevelData/LevelInfo.h"
#include "GameModel/PlayerData/TransactionChunk.h"
#include "GameModel/ShopData/Shop.h"

namespace GameModel::PlayerData {
class Inventory;
class Player;
}  // namespace GameModel::PlayerData

namespace GameModel::GameConfigs {

template <class Value>
using ById = Engine::OrderedMap<std::string, Value>;

/// What the tables say, grouped as the game needs it. It is loaded once and shared by all.
class Configs {
 public:
  /// A copy of an entity's sheet, to change at will. An unknown id throws.
  GameModel::Attributes::Sheet CloneSheet(Engine::HashedText id) const;

  /// What a new player starts as; a blank record when the tables name none.
  std::shared_ptr<PlayerData::Player> StarterPlayer();

  /// All of it, for a crash report.
  std::string ToJson() const;

  Table<GameModel::Attributes::Sheet> Attributes{"EntityAttributes"};
  /// How many levels each upgrade has. Counted after loading.
  ById<int> UpgradeLevels;
  ById<Engine::OrderedSet<std::string>> ItemUpgrades;
  /// "Weapon", "Tool", "Upgrade" and so on, by entity id.
  Table<std::string> EntityTypes{"EntityAttributes"};
  Table<PlayerData::TransactionChunk> TransactionRewards{"TransactionRewards"};
  Table<PlayerData::TransactionChunk> TransactionPrices{"TransactionPrices"};
  /// By actor type id.
  Table<LevelData::Bounty> EnemyRewards{"EnemyRewards"};
  ById<std::shared_ptr<PlayerData::Inventory>> Inventories;
  ById<std::shared_ptr<PlayerData::Player>> Players;
  /// The slots of each stage, in the order of the table.
  Table<std::vector<LevelData::LevelInfo>, int> Levels{"LevelGeneration"};
  Table<ShopData::Shop> Shops{"Shops"};
  /// By translation key, then by language.
  ById<RawCells> Localization;
  Table<DTO::ShopItemDescriptionDTO> ShopDescriptions{"ShopItemDescription"};
  /// By scene id.
  Table<DTO::LevelInfoDTO> LevelInfo{"LevelInfo"};
  /// By the item that is unlocked.
  ById<DTO::ItemsUnlockDTO> ItemsUnlock;
};

}  // namespace GameModel::GameConfigs
