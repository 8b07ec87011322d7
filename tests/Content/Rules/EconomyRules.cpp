/*
 * Cross-checks the tables behind shops, transactions, descriptions, the starting player and the
 * stages, since their rows refer to each other by plain text ids. CheckEconomy walks the shops
 * first and follows each entry to its sheet, text, picture, price and reward, then goes over the
 * remaining tables from their own side, so that rows no shop mentions are covered too. CheckStages
 * tests that the random draw of scenes cannot get stuck and that each slot offers the right type
 * of level. A broken rule is noted as a fault and the checks go on, except where later steps would
 * need what is absent.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <span>

#include "Content/Rules/ContentRules.h"
#include "Engine/Data/Resources.h"
#include "GameModel/PlayerData/Inventory.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace ContentRules {
namespace {

using Engine::Resources::Find;
using GameModel::LevelData::LevelInfo;
using GameModel::ShopData::ShopEntry;
using Runtime::GameUtilities::Functions::TransactionUtils;

/// An upgrade has its type under the id of its first level. Empty for a currency.
std::string ItemType(const Configs& configs, const std::string& item) {
  return configs.EntityTypes.ValueOr(item, configs.EntityTypes.ValueOr(item + "-1"));
}

/// Whatever has no sheet can only be had as a start, or be money.
bool IsItem(const Configs& configs, const std::string& item) {
  const auto starter = configs.Inventories.ValueOr("StarterInventory");
  return item == "Coin" || item == "Gem" || !ItemType(configs, item).empty() ||
         (starter && starter->HasItem(item));
}

void RequireText(const Configs& configs, const std::string& key, Faults& faults) {
  const auto* row = configs.Localization.Find(key);
  // A key without a row and a row with a blank English cell count as the same fault.
  Suspect(faults, "Localization.csv", key)
      .Require(row && !row->ValueOr("English").value_or("").empty(), "has no English text");
}

void CheckShownItem(const Configs& configs, const std::string& item, Faults& faults) {
  RequireText(configs, item, faults);
  Suspect(faults, "sprites/Items/" + item + ".svg")
      .Require(Find("sprites/Items", item).has_value(), "is missing");
}

void CheckShopEntry(const Configs& configs, const std::string& shop, const ShopEntry& entry,
                    Faults& faults) {
  const std::string& item = entry.Id();
  const Suspect suspect(faults, "Shops.csv", shop + "'s " + item);
  suspect.Require(!ItemType(configs, item).empty(), "has no sheet");
  // An id such as MetaUpgrades-HealthMeta1 joins shop, item and level. The item has to be cut out
  // of it again, and an item that ended in a digit would run into the level.
  suspect.Require(item.find('-') == std::string::npos && std::isdigit(item.back()) == 0,
                  "has a '-' or a trailing digit, which transaction ids cannot hold");
  // Rules for one shop read as "another shop, or the rule holds", so they pass at once for the
  // rest.
  suspect.Require(shop != "Weapons" || configs.ShopDescriptions.Contains(item),
                  "has no row in ShopItemDescription.csv");
  // The entry holds one transaction per level, so its size is the number of levels on sale.
  const int levels = static_cast<int>(entry.IdPriorityList.size());
  suspect.Require(shop != "MetaUpgrades" || levels == configs.UpgradeLevels.ValueOr(item),
                  "is not sold at each of its levels");
  CheckShownItem(configs, item, faults);

  for (const auto& [priority, transaction] : entry.IdPriorityList) {
    // With three levels the priorities may be 0, 1 and 2; a 3 would mean a gap.
    suspect.Require(priority >= 0 && priority < levels, "has priorities that do not run from 0");
    suspect.Require(TransactionUtils::GetItemId(transaction) == item, "is not what {} names",
                    transaction);
    // A transaction without a row yields no items, so it fails the same rule as a wrong reward.
    // Only the first reward has to be the item itself.
    const auto rewards = configs.TransactionRewards.ValueOr(transaction).Items;
    Suspect(faults, "TransactionRewards.csv", transaction)
        .Require(!rewards.empty() && rewards.front()->ItemId == item, "does not give {}", item);
    const bool card = shop.starts_with("SessionUpgrades");
    // The two sides must differ: a card may have no price row, and anything else needs one.
    Suspect(faults, "TransactionPrices.csv", transaction)
        .Require(configs.TransactionPrices.Contains(transaction) != card, "{}",
                 card ? "is a card, and must be free" : "has no price");
  }
}

void CheckTransactions(const Configs& configs, Faults& faults) {
  // Prices and rewards have the same form, so one loop serves both. The demand for a reward
  // matters in the pass over prices, where it finds transactions that would cost something and
  // give nothing.
  for (const bool prices : {true, false}) {
    for (const auto& [id, chunk] :
         prices ? configs.TransactionPrices : configs.TransactionRewards) {
      const Suspect suspect(faults, prices ? "TransactionPrices.csv" : "TransactionRewards.csv",
                            id);
      suspect.Require(configs.TransactionRewards.Contains(id), "has no reward");
      for (const auto& item : chunk.Items) {
        const std::string& itemId = item->ItemId;
        const std::string type = ItemType(configs, itemId);
        suspect.Require(IsItem(configs, itemId), "names {}, which is no item", itemId);
        // The session holds only a copy of what is kept for good.
        const bool kept = itemId == "Gem" || type == "Character" || type == "Upgrade";
        suspect.Require(!kept || chunk.InventoryType == "Meta", "must keep {} in Meta", itemId);
        // UpgradeLevels goes by bare ids, so an id with its level attached, like the "-1" that
        // ItemType tries, is turned down here.
        suspect.Require(!type.ends_with("Upgrade") ||
                            (configs.UpgradeLevels.Contains(itemId) && item->Amount() == 1),
                        "must give an upgrade by its bare id, once");
      }
    }
  }
}

void CheckDescriptions(const Configs& configs, Faults& faults) {
  for (const auto& [item, description] : configs.ShopDescriptions) {
    const Suspect suspect(faults, "ShopItemDescription.csv", item);
    const Sheet sheet = configs.Attributes.ValueOr(item);
    // The figures below are looked up in the sheet, so a description without one is left at that.
    if (!suspect.Require(sheet != nullptr, "has no sheet")) continue;
    RequireText(configs, description.DescriptionKey, faults);
    std::vector<std::string> figures;
    suspect.Require(Utils::StringExtensions::StringUtils::TrySplitStringArray(
                        description.AttributesToDisplay, figures),
                    "needs brackets around its attributes");
    for (const std::string& figure : figures) {
      // A figure has to be a number in the item's sheet, and it needs a text of its own to label
      // it.
      suspect.Require(sheet->Floats.Contains(figure), "has no {} to show", figure);
      RequireText(configs, figure, faults);
    }
  }
}

void CheckStarter(const Configs& configs, Faults& faults) {
  const auto starter = configs.Players.ValueOr("StarterPlayer");
  // Everything below reads from the starter, so there is nothing more to check without one.
  if (!Suspect(faults, "Players.csv").Require(starter != nullptr, "has no StarterPlayer")) return;
  const Suspect suspect(faults, "Inventories.csv", "the starter's inventory");
  suspect.Require(starter->GlobalInventory.HasItem(starter->CharacterId), "lacks its character");
  bool armed = false;
  for (const auto& item : starter->GlobalInventory.Items()) {
    armed = armed || ItemType(configs, item->ItemId) == "Weapon";
  }
  suspect.Require(armed, "lacks a weapon");
}

// Tries out each possible draw, slot by slot, with `drawn` holding the scenes that earlier slots
// took. Slots of {A} and {A, B} pass, because A leaves B. Slots of {A, B} and {A} fail: if the
// first draws A, the second has nothing left. The work multiplies with the scenes per slot.
bool EveryDrawFillsTheSlots(std::span<const LevelInfo> slots, std::set<std::string>& drawn) {
  if (slots.empty()) return true;
  bool any = false;
  for (const std::string& scene : slots.front().LevelSet) {
    if (!drawn.insert(scene).second) continue;
    any = true;
    if (!EveryDrawFillsTheSlots(slots.subspan(1), drawn)) return false;
    // Puts the scene back before the next one is tried. After a failure the set stays as it is,
    // because the whole search ends there.
    drawn.erase(scene);
  }
  // False when the slot is empty or earlier slots took all its scenes.
  return any;
}

}  // namespace

void CheckEconomy(const Configs& configs, Faults& faults) {
  for (const auto& [shopId, shop] : configs.Shops) {
    for (const auto& [item, entry] : shop.Entries) CheckShopEntry(configs, shopId, entry, faults);
  }
  for (const auto& [id, sheet] : configs.Attributes) {
    // Sheets that run either of these are passed over, so items that only they carry need no text
    // or picture.
    if (Runs(sheet, "EnemyAI") || Runs(sheet, "SentryDroneControl")) continue;
    for (const char* gift :
         {"Loadout-Weapon", "Loadout-Tool", "BonusWeapon-itemId", "BonusTool-itemId"}) {
      for (const std::string& item : IdsIn(sheet, gift)) CheckShownItem(configs, item, faults);
    }
  }
  for (const auto& [item, unlock] : configs.ItemsUnlock) {
    // Both the item that is unlocked and the one it depends on must exist.
    Suspect(faults, "ItemsUnlock.csv", item)
        .Require(IsItem(configs, item) && IsItem(configs, unlock.RequiredItem), "names no item");
  }
  for (const auto& [enemy, bounty] : configs.EnemyRewards) {
    Suspect(faults, "EnemyRewards.csv", enemy)
        .Require(configs.Attributes.Contains(enemy), "has no sheet");
  }
  CheckTransactions(configs, faults);
  CheckDescriptions(configs, faults);
  CheckStarter(configs, faults);
}

void CheckStages(const Configs& configs, Faults& faults) {
  constexpr std::array Session{"Common", "Common", "Hard", "Shop", "Common", "Hard", "Boss"};
  for (const auto& [stage, slots] : configs.Levels) {
    const Suspect suspect(faults, "LevelGeneration.csv", fmt::format("stage {}", stage));
    // Starts empty for each stage, so the same scene may serve in several stages.
    std::set<std::string> drawn;
    suspect.Require(EveryDrawFillsTheSlots(slots, drawn), "can run out of scenes for a slot");
    // The types below are looked up by position, and a row too many would make at() throw.
    if (!suspect.Require(slots.size() == Session.size(), "has no seven slots")) continue;

    for (int number = 1; const LevelInfo& slot : slots) {
      suspect.Require(slot.LevelNumber == number, "has its rows out of order");
      // Level numbers count from 1 and the array from 0, so level 4 is compared with "Shop".
      const std::string_view type = Session.at(number++ - 1);
      for (const std::string& scene : slot.LevelSet) {
        suspect.Require(Find("scenes", scene).has_value(), "names {}, which is no scene", scene);
        suspect.Require(scene.find("Entry") == std::string::npos, "names {}, which never unloads",
                        scene);
        Suspect(faults, "LevelInfo.csv", scene)
            .Require(configs.LevelInfo.ValueOr(scene).LevelType == type,
                     "must be {}, as its slot is", type);
      }
    }
  }

  const std::vector<std::string> drawable = LevelIds(configs);
  // The other direction: a scene with a plan that no slot offers could not come up in play. Scenes
  // without a plan are not held to this.
  for (const std::string& scene : Engine::Resources::Names("scenes")) {
    if (!Engine::Resources::LoadData("scenes", scene)["plan"]) continue;
    Suspect(faults, scene + ".yaml")
        .Require(std::ranges::count(drawable, scene) > 0, "is in no slot of LevelGeneration.csv");
  }
}

}  // namespace ContentRules
