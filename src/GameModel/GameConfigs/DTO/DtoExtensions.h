#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameModel/AttributeUpgrades/AttributeUpgrades.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/GameConfigs/DTO/Records.h"

// From the rows of tables to the model. A row that cannot be used throws a `DataError` that names
// its table, line and column.
namespace GameModel::GameConfigs::DTO {

namespace DtoConfigExtensions {

using Inventories = ById<std::shared_ptr<PlayerData::Inventory>>;

ById<Attributes::Sheet> GroupItems(const std::vector<EntityAttributesDTO>& rows);
/// The look of the value decides its kind: a number, a set ("[a]" or "a|b"), or else a text. An
/// attribute that the sheet has already, of that kind, stays.
void AddToSheet(Attributes::AttributeSheet& sheet, const std::string& attributeId,
                const std::string& value);

ById<ShopData::Shop> GroupItems(const std::vector<ShopsDTO>& rows);
void AddToShop(const ShopsDTO& row, ShopData::Shop& shop);

/// The last row of a transaction decides the inventory of all its items.
ById<PlayerData::TransactionChunk> GroupItems(const std::vector<TransactionRewardsDTO>& rows);
ById<PlayerData::TransactionChunk> GroupItems(const std::vector<TransactionPricesDTO>& rows);

Inventories GroupItems(const std::vector<InventoriesDTO>& rows);
ById<std::shared_ptr<PlayerData::Player>> GroupItems(const std::vector<PlayersDTO>& rows,
                                                     const Inventories& inventories);

ById<AttributeUpgrades::UpgradeSheet> GroupItems(const std::vector<UpgradesDTO>& rows);
/// The upgrade ids of each item.
ById<Engine::OrderedSet<std::string>> GroupItemUpgrades(const std::vector<UpgradesDTO>& rows);
/// The type of each transaction.
ById<std::string> GroupItems(const std::vector<TransactionsDTO>& rows);

}  // namespace DtoConfigExtensions

namespace DtoConversionExtensions {

std::shared_ptr<PlayerData::Player> ToPlayer(const PlayersDTO& row,
                                             const PlayerData::Inventory& inventory);

LevelData::LevelInfo ToLevelInfo(const LevelGenerationDTO& row);
/// By stage.
Engine::OrderedMap<int, std::vector<LevelData::LevelInfo>> GroupItems(
    const std::vector<LevelGenerationDTO>& rows);

LevelData::Bounty ToBounty(const EnemyRewardsDTO& row);
std::vector<LevelData::Bounty> ToBountyInfo(const std::vector<EnemyRewardsDTO>& rows);

}  // namespace DtoConversionExtensions

}  // namespace GameModel::GameConfigs::DTO
