#include "Runtime/GameUtilities/Functions/ItemsUtils.h"

#include <limits>
#include <string>

#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Inventory.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;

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
  const std::string_view type = WeaponType(weaponId);
  return type == "Rifle" || type == "Heavy";
}

bool ItemsUtils::IsSecondaryWeapon(std::string_view weaponId) const {
  const std::string_view type = WeaponType(weaponId);
  return type == "Handgun" || type == "Sword";
}

int ItemsUtils::GetItemLimit(std::string_view itemId) const {
  if (IsWeapon(itemId)) return 1;
  if (IsTool(itemId)) return GameModel::PlayerData::Inventory::MaxToolCount;
  return std::numeric_limits<int>::max();
}

std::string_view ItemsUtils::EntityType(std::string_view itemId) const {
  const std::string* type = configs->EntityTypes.Find(itemId);
  return type ? *type : std::string_view();
}

std::string_view ItemsUtils::UpgradeType(std::string_view itemId) const {
  const bool namesLevel = itemId.find('-') != std::string_view::npos;
  return namesLevel ? EntityType(itemId) : EntityType(std::string(itemId) + "-1");
}

std::string_view ItemsUtils::WeaponType(std::string_view weaponId) const {
  const auto* sheet = configs->Attributes.Find(weaponId);
  return sheet ? GameModel::Attributes::WeaponInfo_Type(*sheet).ValueOr("") : "";
}

}  // namespace Runtime::GameUtilities::Functions
