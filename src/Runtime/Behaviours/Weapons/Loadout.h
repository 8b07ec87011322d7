#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// What an actor carries: its own copy of each weapon's and tool's sheet, one weapon in hand and at
/// most one tool in use. The abilities of those two run on the actor for just that long.
class Loadout final : public GameModel::Actors::EffectBehaviour {
 public:
  using Sheet = GameModel::Attributes::Sheet;
  using Sheets = Engine::OrderedMap<std::string, Sheet>;

  void Describe(Engine::MemberTable& members) override { members.Inject("configs", configs); }
  void OnApply() override;
  void OnRemove() override;
  std::string ToString() const override;

  /// Null when there is none.
  Sheet CurrentWeapon() const { return Weapons.ValueOr(CurrentWeaponId); }
  Sheet ActiveTool() const { return Tools.ValueOr(ActiveToolId); }

  /// Takes fresh copies of what the actor's "Loadout-Weapons" names: magazines are full, and what
  /// upgrades wrote is gone until the next switch. If the weapon in hand is not among them, its
  /// abilities leave with it and the hand stays empty until then.
  void UpdateWeapons();
  /// The same for "Loadout-Tools". A tool in use that is not among them is put away.
  void UpdateTools();

  /// An id that is not carried stands for the first weapon.
  void SwitchWeapon(std::string weaponId);
  /// A blank id puts the tool away.
  void SwitchTool(std::string toolId);

  Sheets Weapons;
  Sheets Tools;
  std::string CurrentWeaponId;
  std::string ActiveToolId = "None";

  /// Also after a switch to the weapon already in hand.
  Engine::Event<> OnWeaponSwitched;
  Engine::Event<> OnToolActivated;

 private:
  Sheets CopySheets(const GameModel::Attributes::SetHandle& ids) const;
  void ApplyAbilities(const GameModel::Attributes::SetHandle& abilities) const;
  void RemoveAbilities(const GameModel::Attributes::SetHandle& abilities) const;
  void PutWeaponAway() const;
  void PutToolAway() const;

  Engine::Injected<Configs> configs;
};

/// The sheet of the weapon in the actor's hand; null without one, or without a loadout.
GameModel::Attributes::Sheet WeaponOf(const GameModel::Actors::Actor& actor);

/// It fires at a rate of its own, which no quick finger raises.
bool IsAutomatic(const GameModel::Attributes::Sheet& weapon);

}  // namespace Runtime::Behaviours
