/*
 * Gathers flat table rows into the maps and records that the game works with. The GroupItems
 * overloads are picked by row type; they walk the rows in order, find or create the group that the
 * row's id names, and add the row to it, so rows of one group need not be adjacent. A row that
 * breaks a rule ends the whole call through its Origin. Nothing is kept between calls, but players
 * can be grouped only once their inventories are.
 */
#include "GameModel/GameConfigs/DTO/DtoExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "GameModel/PlayerData/Player.h"
#include "Utils/Collections/CollectionsExtensions.h"
#include "Utils/Conversion/ConversionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::GameConfigs::DTO {

using namespace AttributeUpgrades;
using namespace Attributes;
using namespace LevelData;
using namespace PlayerData;
using namespace ShopData;
using namespace Utils::StringExtensions;
using Utils::Collections::GetOrCreate;

namespace DtoConfigExtensions {

namespace {

/// So many things are made in one frame that a slip of the finger would freeze the game.
void RequireAModestCount(const EntityAttributesDTO& row) {
  constexpr std::array<std::string_view, 3> Counts{"Shot-ProjectilesPerShot", "Explosion-Shredding",
                                                   "CoinDropSession-Percent"};
  constexpr float MostAtOnce = 100;
  // A value that is not a number parses to an empty optional, which is never greater than a
  // number, so it passes. "100" passes too, and "101" fails.
  if (std::ranges::count(Counts, row.AttributeId) > 0 &&
      Utils::Conversion::ConversionUtils::TryParseFloat(row.Value) > MostAtOnce) {
    row.Origin.Fail("Value", fmt::format("{} is at most {}", row.AttributeId, MostAtOnce));
  }
}

// Serves both rewards and prices, which works because the two row types have the same field names.
// Amounts are not added up: two rows of 5 and 3 of one item in one transaction give two items.
template <class Row>
ById<TransactionChunk> GroupChunks(const std::vector<Row>& rows) {
  ById<TransactionChunk> chunks;
  for (const Row& row : rows) {
    row.Origin.Require("TransactionId");
    TransactionChunk& chunk = chunks[row.TransactionId];
    chunk.Items.push_back(std::make_shared<InventoryItem>(row.ItemId, row.Amount));
    chunk.InventoryType = row.Inventory;
  }
  return chunks;
}

}  // namespace

ById<Sheet> GroupItems(const std::vector<EntityAttributesDTO>& rows) {
  ById<Sheet> sheets;
  for (const auto& row : rows) {
    for (const char* field : {"Id", "AttributeId", "Value"}) row.Origin.Require(field);
    // This comes before the value is stored, so a count that is too large never reaches a sheet.
    RequireAModestCount(row);
    const auto newSheet = [&] { return std::make_shared<AttributeSheet>(row.Id); };
    AddToSheet(*GetOrCreate(sheets, row.Id, newSheet), row.AttributeId, row.Value);
  }
  return sheets;
}

void AddToSheet(AttributeSheet& sheet, const std::string& attributeId, const std::string& value) {
  std::vector<std::string> items;
  // The number is tried first, so a numeric value is never kept as a text. The test asks whether
  // parsing worked, not whether the result is nonzero, so "0" is a number too. Each kind has its
  // own map: "5" and then "7" for one attribute leaves 5, while "5" and then "Rifle" leaves a
  // number and a text.
  if (const auto number = Utils::Conversion::ConversionUtils::TryParseFloat(value)) {
    sheet.Floats.TryAdd(attributeId, std::make_shared<FloatAttribute>(attributeId, *number));
  } else if (StringUtils::TrySplitStringArray(value, items)) {
    sheet.Sets.TryAdd(attributeId, std::make_shared<SetAttribute>(attributeId, items));
  } else {
    sheet.Strings.TryAdd(attributeId, std::make_shared<StringAttribute>(attributeId, value));
  }
}

ById<Shop> GroupItems(const std::vector<ShopsDTO>& rows) {
  ById<Shop> shops;
  for (const auto& row : rows) {
    for (const char* field : {"ShopId", "ShopItemName", "TransactionId"}) row.Origin.Require(field);
    AddToShop(row, GetOrCreate(shops, row.ShopId, Shop(row.ShopId)));
  }
  return shops;
}

void AddToShop(const ShopsDTO& row, Shop& shop) {
  ShopEntry& entry = shop.Entries[row.ShopItemName];
  // A new entry has no id yet, and the message below uses it, so it is set before the priority is
  // added.
  entry.SetId(row.ShopItemName);
  // Priorities must differ within one item of one shop. "Katana" with priorities 1 and 2 is one
  // entry with two transactions; a second row with priority 1 fails. Other items may use 1 as
  // well.
  if (!entry.IdPriorityList.TryAdd(row.ItemPriority, row.TransactionId)) {
    row.Origin.Fail("ItemPriority",
                    fmt::format("'{}' has priority {} twice", entry.Id(), row.ItemPriority));
  }
}

ById<TransactionChunk> GroupItems(const std::vector<TransactionRewardsDTO>& rows) {
  return GroupChunks(rows);
}

ById<TransactionChunk> GroupItems(const std::vector<TransactionPricesDTO>& rows) {
  return GroupChunks(rows);
}

// One row is one item of an inventory. The ItemType cell is not used here.
Inventories GroupItems(const std::vector<InventoriesDTO>& rows) {
  Inventories inventories;
  for (const auto& row : rows) {
    row.Origin.Require("InventoryId");
    GetOrCreate(inventories, row.InventoryId, [] {
      return std::make_shared<Inventory>();
    })->AddItem(row.ItemId, row.ItemAmount);
  }
  return inventories;
}

ById<std::shared_ptr<Player>> GroupItems(const std::vector<PlayersDTO>& rows,
                                         const Inventories& inventories) {
  ById<std::shared_ptr<Player>> players;
  for (const auto& row : rows) {
    row.Origin.Require("PlayerId");
    // Find gives a pointer to the shared pointer, or null, hence the double dereference below.
    // That line relies on Fail throwing.
    const auto* inventory = inventories.Find(row.InventoryId);
    if (!inventory) {
      row.Origin.Fail("InventoryId", fmt::format("there is no inventory '{}'", row.InventoryId));
    }
    players.Set(row.PlayerId, DtoConversionExtensions::ToPlayer(row, **inventory));
  }
  return players;
}

// Groups twice, by upgrade and then by property: rows for levels 1 and 2 of one property give one
// AttributeUpgrade with two bonuses. The target item is taken from the row that creates the sheet.
ById<UpgradeSheet> GroupItems(const std::vector<UpgradesDTO>& rows) {
  ById<UpgradeSheet> sheets;
  for (const auto& row : rows) {
    auto& sheet = GetOrCreate(sheets, row.UpgradeId, UpgradeSheet(row.UpgradeId, row.TargetItemId));
    GetOrCreate(sheet.UpgradeMap, row.TargetPropertyId, AttributeUpgrade(row.TargetPropertyId))
        .SetLevelBonus(row.UpgradeLvl, row.Value);
  }
  return sheets;
}

ById<Engine::OrderedSet<std::string>> GroupItemUpgrades(const std::vector<UpgradesDTO>& rows) {
  ById<Engine::OrderedSet<std::string>> upgrades;
  // An upgrade has a row for each property and level, so its id turns up repeatedly; the set keeps
  // it once.
  for (const auto& row : rows) upgrades[row.TargetItemId].Add(row.UpgradeId);
  return upgrades;
}

ById<std::string> GroupItems(const std::vector<TransactionsDTO>& rows) {
  ById<std::string> types;
  for (const auto& row : rows) types.Set(row.TransactionId, row.TransactionType);
  return types;
}

}  // namespace DtoConfigExtensions

namespace DtoConversionExtensions {

std::shared_ptr<Player> ToPlayer(const PlayersDTO& row, const Inventory& inventory) {
  auto player = std::make_shared<Player>();
  player->Id = row.PlayerId;
  player->CharacterId = row.CharacterId;
  // Both levels start equal, so a new player has no pending level that differs from the current
  // one. WeaponIds and ToolIds are not read here.
  player->Session.CurrentLevel = player->Session.PendingLevel = row.CurrentLevel;
  player->GlobalInventory.ReplaceWith(inventory);
  return player;
}

LevelInfo ToLevelInfo(const LevelGenerationDTO& row) {
  // Filled by position, with gems before coins, although the row lists coins first. Both are ints,
  // so a swap would compile unnoticed.
  LevelInfo slot{row.LevelNumber, row.GemRewardAmount, row.CoinRewardAmount, row.StageType};
  for (const std::string& id : StringUtils::SplitStringArray(row.LevelIds)) slot.LevelSet.Add(id);
  return slot;
}

Engine::OrderedMap<int, std::vector<LevelInfo>> GroupItems(
    const std::vector<LevelGenerationDTO>& rows) {
  Engine::OrderedMap<int, std::vector<LevelInfo>> stages;
  for (const auto& row : rows) {
    row.Origin.Require("LevelIds");
    std::vector<LevelInfo>& slots = stages[row.StageType];
    slots.push_back(ToLevelInfo(row));
    // The slot is already in the list, so the size is the number it must have: levels count from 1
    // without gaps, in row order, and level n lies at index n - 1. If the third row of stage 2
    // says 4, it fails with "expected level 3 of stage 2". Rows of different stages may be mixed.
    if (row.LevelNumber != std::ssize(slots)) {
      row.Origin.Fail("LevelNumber",
                      fmt::format("expected level {} of stage {}", slots.size(), row.StageType));
    }
  }
  return stages;
}

Bounty ToBounty(const EnemyRewardsDTO& row) {
  // It is paid in coins that tumble to the ground.
  constexpr int LargestBounty = 1000;
  // A reward of 1000 still passes and 1001 fails.
  if (row.CoinReward > LargestBounty) {
    row.Origin.Fail("CoinReward", fmt::format("a bounty is at most {}", LargestBounty));
  }
  return {row.CharacterId, row.CoinReward};
}

std::vector<Bounty> ToBountyInfo(const std::vector<EnemyRewardsDTO>& rows) {
  std::vector<Bounty> bounties;
  for (const auto& row : rows) bounties.push_back(ToBounty(row));
  return bounties;
}

}  // namespace DtoConversionExtensions

}  // namespace GameModel::GameConfigs::DTO
