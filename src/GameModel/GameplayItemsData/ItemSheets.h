/*
 * Holds weapons and characters as objects with named fields, grouped in maps of shared pointers. A
 * sheet gets its id on construction and offers no setter for it, while its other fields are open
 * to change.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"
#include "Utils/PatternInterfaces/IId.h"
#include "Utils/PatternInterfaces/IPrototype.h"

// Typed views of the sheets of items, for tools. The game itself works on the plain sheets.
namespace GameModel::GameplayItemsData {

class IItemSheet : public Utils::PatternInterfaces::IId {
 public:
  virtual const Attributes::Sheet& AttributeSheet() const = 0;

 protected:
  // Protected, so outside code cannot delete a sheet through this interface.
  ~IItemSheet() = default;
};

class WeaponSheet final : public Utils::PatternInterfaces::IId,
                          public Utils::PatternInterfaces::IPrototype<WeaponSheet> {
 public:
  // Inside the parentheses `id` means the parameter, which hides the field of that name.
  WeaponSheet(std::string id, std::string attackAbilityId, std::string projectileId,
              Attributes::Sheet sheet)
      : AttributeSheet(std::move(sheet)),
        AttackAbilityId(std::move(attackAbilityId)),
        ProjectileId(std::move(projectileId)),
        id(std::move(id)) {}

  const std::string& Id() const override { return id; }

  // The copy keeps the same id. An attribute sheet is cloned rather than shared, and a null one
  // stays null instead of being dereferenced.
  std::shared_ptr<WeaponSheet> Clone() const override {
    return std::make_shared<WeaponSheet>(id, AttackAbilityId, ProjectileId,
                                         AttributeSheet ? AttributeSheet->Clone() : nullptr);
  }

  Attributes::Sheet AttributeSheet;
  std::string AttackAbilityId;
  std::string ProjectileId;

 private:
  std::string id;
};

// Copying this struct copies the pointers, so both copies refer to the same sheets;
// `WeaponSheet::Clone` gives a separate one.
struct Weapons {
  Engine::OrderedMap<std::string, std::shared_ptr<WeaponSheet>> WeaponSheets;
};

// Unlike `WeaponSheet`, it has no `Clone`.
class CharacterSheet final : public Utils::PatternInterfaces::IId {
 public:
  explicit CharacterSheet(std::string id = {}) : id(std::move(id)) {}

  const std::string& Id() const override { return id; }

  Attributes::Sheet AttributeSheet;
  std::vector<std::string> Abilities;

 private:
  std::string id;
};

struct Characters {
  Utils::EngineUtils::Serialization::IdDictionary<std::shared_ptr<CharacterSheet>> CharacterSheets;
};

}  // namespace GameModel::GameplayItemsData
