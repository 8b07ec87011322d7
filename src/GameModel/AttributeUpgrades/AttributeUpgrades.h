#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Utils/PatternInterfaces/IId.h"

// Upgrades as tables of bonuses by level. The upgrades that the game ships are effects instead.
namespace GameModel::AttributeUpgrades {

/// Raises one number by a fraction of its base that depends on the level.
class AttributeUpgrade final : public Utils::PatternInterfaces::IId {
 public:
  explicit AttributeUpgrade(std::string targetAttributeId)
      : TargetAttributeId(std::move(targetAttributeId)) {}

  const std::string& Id() const override { return TargetAttributeId; }

  void SetLevelBonus(int level, float fraction) { levelUpBonuses.Set(level, fraction); }
  /// The bonus of the last level set that does not exceed this one; 0 when there is none.
  float GetLevelBonus(int level) const;
  /// Replaces the bonus of any earlier level.
  void ApplyUpgrade(Attributes::FloatAttribute& attribute, int level) const;

  std::string TargetAttributeId;

 private:
  Engine::OrderedMap<int, float> levelUpBonuses;
};

/// One upgrade of one item.
struct UpgradeSheet final : Utils::PatternInterfaces::IId {
  UpgradeSheet(std::string upgradeId, std::string targetItemId)
      : UpgradeId(std::move(upgradeId)), TargetItemId(std::move(targetItemId)) {}

  const std::string& Id() const override { return UpgradeId; }
  /// Warns of each attribute that the sheet lacks.
  void ApplyUpgrade(Attributes::AttributeSheet& sheet, int level) const;

  std::string UpgradeId;
  std::string TargetItemId;
  /// By attribute id.
  Engine::OrderedMap<std::string, AttributeUpgrade> UpgradeMap;
};

/// Every upgrade of one item.
struct ItemUpgrades final : Utils::PatternInterfaces::IId {
  explicit ItemUpgrades(std::string itemId) : ItemId(std::move(itemId)) {}

  const std::string& Id() const override { return ItemId; }
  /// Logs an error for an unknown upgrade.
  void ApplyToItem(Attributes::AttributeSheet& sheet, std::string_view upgradeId, int level) const;
  void ApplyAllToItem(Attributes::AttributeSheet& sheet, int level) const;

  std::string ItemId;
  Engine::OrderedMap<std::string, UpgradeSheet> UpgradeSheets;
};

struct ItemUpgradeSheet {
  std::optional<Engine::OrderedMap<std::string, ItemUpgrades>> ItemUpgradeMap;
};

/// The parts of an id such as "Damage-Pistol-3".
struct UpgradeData {
  /// Logs an error unless there are three parts. Throws for fewer, and for a level that is no
  /// whole number.
  explicit UpgradeData(std::string_view upgradeId);

  std::string UpgradeId;     ///< "Damage-Pistol"
  std::string TargetItemId;  ///< "Pistol"
  int UpgradeLvl = 0;
};

}  // namespace GameModel::AttributeUpgrades
