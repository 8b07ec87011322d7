/*
 * Declares one record type for each kind of table row, as a list of typed fields that the grouping
 * code reads as plain members. Besides these fields a row has an Origin, through which that code
 * demands cells and reports failures. Separate types matter even where the fields are equal, since
 * overloads such as GroupItems are chosen by them.
 */
#pragma once

#include <string>

#include "GameModel/GameConfigs/TableRow.h"

namespace GameModel::GameConfigs::DTO {

using Text = std::string;

// Being inline, it adds nothing to the names: DTO::ShopsDTO works without mentioning Generated.
inline namespace Generated {

// The rows of the tables that the game loads, which docs/formats/tables.md describes.
TABLE_ROW(EntityAttributesDTO, (Text, Id), (Text, AttributeId), (Text, Value), (Text, EntityType));
TABLE_ROW(ShopsDTO, (Text, ShopId), (Text, ShopItemName), (int, ItemPriority),
          (Text, TransactionId), (Text, ItemType));
TABLE_ROW(LevelGenerationDTO, (int, LevelNumber), (Text, LevelIds), (int, CoinRewardAmount),
          (int, StageType), (int, GemRewardAmount));
// GroupChunks is one template for this row and the next, so a field renamed in one must be renamed
// in the other.
TABLE_ROW(TransactionRewardsDTO, (Text, TransactionId), (Text, ItemId), (int, Amount),
          (Text, Inventory));
TABLE_ROW(TransactionPricesDTO, (Text, TransactionId), (Text, ItemId), (int, Amount),
          (Text, Inventory));
TABLE_ROW(InventoriesDTO, (Text, InventoryId), (Text, ItemType), (Text, ItemId), (int, ItemAmount));
TABLE_ROW(EnemyRewardsDTO, (Text, CharacterId), (int, CoinReward));
TABLE_ROW(PlayersDTO, (Text, PlayerId), (Text, WeaponIds), (Text, ToolIds), (Text, InventoryId),
          (Text, CharacterId), (int, CurrentLevel));
TABLE_ROW(ShopItemDescriptionDTO, (Text, ItemId), (Text, AttributesToDisplay),
          (Text, DescriptionKey));
TABLE_ROW(LevelInfoDTO, (Text, LevelId), (Text, LevelType));
TABLE_ROW(ItemsUnlockDTO, (Text, UnlockItem), (Text, RequiredItem), (int, RequiredCount));

// The rows of the designers' working tables, which the game does not load.
TABLE_ROW(AffiliationsDTO, (Text, AffiliationId));
TABLE_ROW(AIDTO, (Text, Id), (Text, PropertyId), (Text, Value));
TABLE_ROW(AttributesDTO, (Text, PropertyId), (Text, BehaviourId), (Text, PropertyName),
          (Text, DefaultValue));
TABLE_ROW(CharactersDTO, (Text, Id), (Text, PropertyId), (Text, Value));
TABLE_ROW(EffectsDTO, (Text, Id), (Text, PropertyId), (Text, Value));
TABLE_ROW(ItemsDTO, (Text, ItemId), (Text, ItemType));
TABLE_ROW(LevelElementsDTO, (Text, Id), (Text, PropertyId), (Text, Value));
TABLE_ROW(LevelsDTO, (Text, LevelId), (int, CoinReward), (int, LevelNumber));
// The loader does not use this for translations; it reads raw cells, which are not tied to a
// single language.
TABLE_ROW(LocalizationDTO, (Text, LocalizationKey), (Text, English));
TABLE_ROW(TransactionsDTO, (Text, TransactionId), (Text, TransactionType));
// One row is the bonus of one upgrade to one property at one level. Value is a number here, unlike
// the text Value of the entity tables.
TABLE_ROW(UpgradesDTO, (Text, UpgradeId), (Text, TargetItemId), (Text, TargetPropertyId),
          (int, UpgradeLvl), (Text, BonusId), (float, Value));
TABLE_ROW(WeaponsDTO, (Text, Id), (Text, PropertyId), (Text, Value));

}  // namespace Generated

TABLE_ROW(ItemRecord, (Text, ItemId), (Text, PropertyId), (Text, Value));

}  // namespace GameModel::GameConfigs::DTO
