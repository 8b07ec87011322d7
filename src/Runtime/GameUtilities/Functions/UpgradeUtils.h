#pragma once

#include <string>
#include <string_view>

#include "Engine/Data/MemberTable.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

enum class UpgradeFormatType { Percent, Amount, ArmorRating };

/// The levels of upgrades. An inventory holds an upgrade under its bare id, with the level as the
/// amount; what level 2 of "HpUpgrade" does is in the sheet "HpUpgrade-2".
class UpgradeUtils {
 public:
  static std::string ComposeUpgradeItemId(std::string_view upgradeId, int amount);
  static std::string ExtractId(std::string_view itemId);
  /// Throws std::invalid_argument for an id with no level in it.
  static int ExtractLevel(std::string_view itemId);

  /// A permanent upgrade counts in the global inventory, a session upgrade in the session's.
  /// Anything else is at 0.
  int GetUpgradeLvl(std::string_view upgradeId) const;
  /// For this session only, whatever the kind of upgrade.
  void SetUpgradeLvl(std::string_view upgradeId, int level);
  /// The same from the id of a level.
  void AddUpgradeItem(std::string_view itemId);

  /// The table's own sheet. Throws a `MissingError` when there is no such level.
  GameModel::Attributes::Sheet GetAttributeSheet(std::string_view upgradeId, int level) const;
  int GetMaxUpgradeLvl(std::string_view upgradeId) const;
  /// True also for an item that is no upgrade.
  bool HasNextUpgradeLvl(std::string_view upgradeId) const;
  bool HasNoNextUpgradeLvl(std::string_view upgradeId) const {
    return !HasNextUpgradeLvl(upgradeId);
  }

  /// What a card promises for the next level: "+15%", "Faster Shooting", "Max Level!".
  std::string GetUpgradeValueString(std::string_view upgradeId) const;

  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
  Engine::Injected<ItemsUtils> itemsUtils;
};

}  // namespace Runtime::GameUtilities::Functions
