#pragma once

#include <string_view>

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

/// Tells what kind of thing an item is. An id that the tables do not know is of no kind.
class ItemsUtils {
 public:
  bool IsWeapon(std::string_view itemId) const;
  bool IsTool(std::string_view itemId) const;

  /// These take an upgrade's bare id as well as that of one of its levels.
  bool IsUpgrade(std::string_view itemId) const;
  bool IsMetaUpgrade(std::string_view itemId) const;
  bool IsSessionUpgrade(std::string_view itemId) const;

  /// Which of the two slots a weapon goes into.
  bool IsMainWeapon(std::string_view weaponId) const;
  bool IsSecondaryWeapon(std::string_view weaponId) const;

  /// The amount from which no more is sold.
  int GetItemLimit(std::string_view itemId) const;

  void Describe(Engine::MemberTable& members);

 private:
  std::string_view EntityType(std::string_view itemId) const;
  std::string_view UpgradeType(std::string_view itemId) const;
  std::string_view WeaponType(std::string_view weaponId) const;

  Engine::Injected<Configs> configs;
};

}  // namespace Runtime::GameUtilities::Functions
