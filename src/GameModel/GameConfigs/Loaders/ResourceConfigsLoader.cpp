/*
 * Fills a Configs from CSV tables, one table after another. The reader turns a table into rows,
 * then GroupItems or a helper here turns the rows into a map, which is assigned to its member. The
 * helpers treat a repeated key as an error, except for entity types, where repeats are normal.
 * Failures travel as exceptions up to Load, which logs them and returns false.
 */
#include "GameModel/GameConfigs/Loaders/ResourceConfigsLoader.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Log.h"
#include "GameModel/GameConfigs/DTO/Constants.h"
#include "GameModel/GameConfigs/DTO/DtoExtensions.h"

namespace GameModel::GameConfigs::Loaders {

using namespace DTO;

namespace {

// The attribute is a promise that Fail throws; returning from here would be undefined behaviour.
[[noreturn]] void FailRepeatedKey(const RowOrigin& row, std::string_view column,
                                  std::string_view key) {
  row.Fail(column, fmt::format("'{}' is there twice", key));
}

/// The rows of a table in which each has a key of its own.
template <class Row, class Convert = std::identity>
auto KeyedBy(const std::vector<Row>& rows, std::string_view column, std::string Row::*key,
             Convert convert = {}) {
  // The map holds whatever Convert returns, stripped of references: copies of the rows by default,
  // or a Bounty when ToBounty is passed.
  ById<std::decay_t<std::invoke_result_t<Convert, const Row&>>> keyed;
  for (const Row& row : rows) {
    row.Origin.Require(column);
    // TryAdd refuses a key that is present, so a second row never silently wins or loses. The
    // column text and the member pointer must name the same field, or the message points at the
    // wrong cell.
    if (!keyed.TryAdd(row.*key, convert(row))) FailRepeatedKey(row.Origin, column, row.*key);
  }
  return keyed;
}

ById<std::string> EntityTypesOf(const std::vector<EntityAttributesDTO>& rows) {
  ById<std::string> types;
  // An entity has a row for each attribute, so its id repeats; the type in its first row is kept.
  for (const auto& row : rows) types.TryAdd(row.Id, row.EntityType);
  return types;
}

ById<RawCells> TranslationsOf(const std::vector<RawRow>& rows) {
  constexpr std::string_view KeyColumn = Constants::DBColumnConstants::LocalizationKey;
  ById<RawCells> translations;
  for (const auto& [cells, origin] : rows) {
    const auto key = cells.ValueOr(KeyColumn);
    // Raw rows have no Require for named fields, so a missing key cell is caught here, before it
    // is dereferenced.
    if (!key) origin.Fail(KeyColumn, "the cell is missing");
    if (!translations.TryAdd(*key, cells)) FailRepeatedKey(origin, KeyColumn, *key);
  }
  return translations;
}

}  // namespace

bool ResourceConfigsLoader::Load(Configs& configs) const {
  try {
    LoadTables(configs);
    return true;
  } catch (const std::exception& failure) {
    // Members are assigned one by one, so after a failure the tables before the bad one are
    // already in configs and the later ones are not.
    Engine::Log::Exception(failure);
    return false;
  }
}

// GroupItems exists in two namespaces, and both are brought in so that the row type alone selects
// the overload.
void ResourceConfigsLoader::LoadTables(Configs& configs) const {
  using Table = Constants::DBTableConstants;
  using DtoConfigExtensions::GroupItems;
  using DtoConversionExtensions::GroupItems;
  using DtoConversionExtensions::ToBounty;

  // Kept in a variable because it is used twice, for the sheets and for the entity types.
  const auto attributes = reader.ReadCsvRecords<EntityAttributesDTO>(Table::EntityAttributes);
  configs.Attributes = GroupItems(attributes);
  configs.Shops = GroupItems(reader.ReadCsvRecords<ShopsDTO>(Table::Shops));
  configs.EntityTypes = EntityTypesOf(attributes);
  configs.Levels = GroupItems(reader.ReadCsvRecords<LevelGenerationDTO>(Table::LevelGeneration));
  configs.TransactionRewards =
      GroupItems(reader.ReadCsvRecords<TransactionRewardsDTO>(Table::TransactionRewards));
  configs.TransactionPrices =
      GroupItems(reader.ReadCsvRecords<TransactionPricesDTO>(Table::TransactionPrices));
  configs.Inventories = GroupItems(reader.ReadCsvRecords<InventoriesDTO>(Table::Inventories));
  configs.EnemyRewards = KeyedBy(reader.ReadCsvRecords<EnemyRewardsDTO>(Table::EnemyRewards),
                                 "CharacterId", &EnemyRewardsDTO::CharacterId, ToBounty);
  // Must follow the inventories, in which each player's InventoryId is looked up.
  configs.Players =
      GroupItems(reader.ReadCsvRecords<PlayersDTO>(Table::Players), configs.Inventories);
  configs.ShopDescriptions =
      KeyedBy(reader.ReadCsvRecords<ShopItemDescriptionDTO>(Table::ShopItemDescription), "ItemId",
              &ShopItemDescriptionDTO::ItemId);
  configs.Localization = TranslationsOf(reader.ReadCsvTable(Table::Localization));
  configs.LevelInfo = KeyedBy(reader.ReadCsvRecords<LevelInfoDTO>(Table::LevelInfo), "LevelId",
                              &LevelInfoDTO::LevelId);
  configs.ItemsUnlock = KeyedBy(reader.ReadCsvRecords<ItemsUnlockDTO>(Table::ItemsUnlock),
                                "UnlockItem", &ItemsUnlockDTO::UnlockItem);
}

}  // namespace GameModel::GameConfigs::Loaders
