/*
 * Applies level bonuses to an item's attributes. An item's upgrades lead to sheets, and each sheet
 * to single upgrades that set a modifier on one float attribute. What cannot be found is logged
 * and skipped.
 */
#include "GameModel/AttributeUpgrades/AttributeUpgrades.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Utils/Conversion/ConversionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::AttributeUpgrades {

using namespace Attributes;
using namespace Engine;

float AttributeUpgrade::GetLevelBonus(int level) const {
  int taken = 0;
  for (const auto& [candidate, bonus] : levelUpBonuses) {
    // The last match wins, so levels must be listed in ascending order. With bonuses at 1 and 5,
    // level 3 takes the one at 1. Below the first, key 0 is looked up.
    if (candidate <= std::max(level, 0)) taken = candidate;
  }
  return levelUpBonuses.ValueOr(std::max(taken, 0));
}

void AttributeUpgrade::ApplyUpgrade(FloatAttribute& attribute, int level) const {
  // A share of the base value: a base of 40 and a bonus of 0.25 give 10. Modifiers do not count
  // towards it, so a repeat gives 10 again.
  attribute.SetModifier("Level", GetLevelBonus(level) * attribute.BaseValue());
}

void UpgradeSheet::ApplyUpgrade(AttributeSheet& sheet, int level) const {
  for (const auto& [id, upgrade] : UpgradeMap) {
    if (const auto* attribute = sheet.Floats.Find(upgrade.TargetAttributeId)) {
      upgrade.ApplyUpgrade(**attribute, level);
    } else {
      Log::Warning("Can`t apply upgrade, attribute missing: " + upgrade.TargetAttributeId);
    }
  }
}

void ItemUpgrades::ApplyToItem(AttributeSheet& sheet, std::string_view upgradeId, int level) const {
  if (const UpgradeSheet* upgrade = UpgradeSheets.Find(upgradeId)) {
    upgrade->ApplyUpgrade(sheet, level);
  } else {
    Log::Error(fmt::format("Upgrade: {} not found for item: {}", upgradeId, ItemId));
  }
}

void ItemUpgrades::ApplyAllToItem(AttributeSheet& sheet, int level) const {
  for (const auto& [id, upgrade] : UpgradeSheets) upgrade.ApplyUpgrade(sheet, level);
}

UpgradeData::UpgradeData(std::string_view upgradeId) {
  const auto parts = Utils::StringExtensions::StringUtils::Split(upgradeId, '-');
  // Only logged: four parts are still read by their first three, while fewer than three throw
  // below.
  if (parts.size() != 3) {
    Log::Error(fmt::format(
        "UpgradeId in wrong format: '{}'. Expected - 'UpgradeType-TargetItemId-UpgradeLvl'",
        upgradeId));
  }
  const auto level =
      parts.size() < 3 ? std::nullopt : Utils::Conversion::ConversionUtils::TryParseInt(parts[2]);
  if (!level) throw std::invalid_argument(fmt::format("'{}' names no upgrade level", upgradeId));

  // "Damage-Pistol-3" becomes the id "Damage-Pistol", the item "Pistol" and level 3.
  UpgradeId = fmt::format("{}-{}", parts[0], parts[1]);
  TargetItemId = parts[1];
  UpgradeLvl = *level;
}

}  // namespace GameModel::AttributeUpgrades
