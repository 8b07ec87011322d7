/*
 * Sorts items into kinds by looking their ids up in the config tables. Weapon, tool and upgrade
 * come from the entity types, while a weapon's slot comes from its attribute sheet. The private
 * lookups answer an unknown id with empty text, which matches no kind, so the public questions
 * simply say no.
 */
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Inventory.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;

namespace {

/// The values of "WeaponInfo-Type" that go into each of the two slots.
constexpr std::array<std::string_view, 2> MainWeapons{"Rifle", "Heavy"};
constexpr std::array<std::string_view, 2> SecondaryWeapons{"Handgun", "Sword"};

}  // namespace

void ItemsUtils::Describe(MemberTable& members) { members.Inject("configs", configs); }

bool ItemsUtils::IsWeapon(std::string_view itemId) const { return EntityType(itemId) == "Weapon"; }

bool ItemsUtils::IsTool(std::string_view itemId) const { return EntityType(itemId) == "Tool"; }

bool ItemsUtils::IsUpgrade(std::string_view itemId) const {
  return IsMetaUpgrade(itemId) || IsSessionUpgrade(itemId);
}

bool ItemsUtils::IsMetaUpgrade(std::string_view itemId) const {
  return UpgradeType(itemId) == "Upgrade";
}

bool ItemsUtils::IsSessionUpgrade(std::string_view itemId) const {
  return UpgradeType(itemId) == "SessionUpgrade";
}

bool ItemsUtils::IsMainWeapon(std::string_view weaponId) const {
  // A type in neither list, or an id without a sheet, fits neither slot.
  return std::ranges::count(MainWeapons, WeaponType(weaponId)) > 0;
}

bool ItemsUtils::IsSecondaryWeapon(std::string_view weaponId) const {
  return std::ranges::count(SecondaryWeapons, WeaponType(weaponId)) > 0;
}

int ItemsUtils::GetItemLimit(std::string_view itemId) const {
  if (IsWeapon(itemId)) return 1;
  if (IsTool(itemId)) return GameModel::PlayerData::Inventory::MaxToolCount;
  // Whatever is neither weapon nor tool, an unknown id included, has in effect no limit.
  return std::numeric_limits<int>::max();
}

std::string_view ItemsUtils::EntityType(std::string_view itemId) const {
  const std::string* type = configs->EntityTypes.Find(itemId);
  // The view points into the table's own string, so it must not outlive that entry.
  return type ? *type : std::string_view();
}

std::string_view ItemsUtils::UpgradeType(std::string_view itemId) const {
  const bool namesLevel = itemId.find('-') != std::string_view::npos;
  // The table lists upgrades by level, so a bare id is looked up as its first level: "Armor"
  // becomes "Armor-1", while "Armor-3" is taken as it is. The temporary string may die after the
  // call, as the result views the table and not the id.
  return namesLevel ? EntityType(itemId) : EntityType(std::string(itemId) + "-1");
}

std::string_view ItemsUtils::WeaponType(std::string_view weaponId) const {
  const auto* sheet = configs->Attributes.Find(weaponId);
  return sheet ? GameModel::Attributes::WeaponInfo_Type(*sheet).ValueOr("") : "";
}

}  // namespace Runtime::GameUtilities::Functions
