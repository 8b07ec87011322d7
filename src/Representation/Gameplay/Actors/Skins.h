#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {
class TwoBoneConstraint;
}

namespace Representation::Gameplay {

/// The places on the weapon that a skin holds.
class WeaponSkin final : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> RightHandHandle;
  Engine::Ref<Engine::Transform> LeftHandHandle;
  /// The muzzle. Keep it off the animated rig, which is not posed while it is off screen.
  Engine::Ref<Engine::Transform> ShootPoint;

  void Describe(Engine::MemberTable& members) override;
};

/// One whole look of a character, known by the name of its object.
class CharacterSkin final : public Engine::Component {
 public:
  /// The first on or below it; empty for a skin that holds no weapon.
  Engine::Ref<Gameplay::WeaponSkin> WeaponSkin;

 private:
  void OnLink() override;
};

/// Marks the object that carries the held weapon, which is hidden on death.
class WeaponContainer final : public Engine::Component {
 public:
  Engine::Ref<Gameplay::WeaponSkin> WeaponSkin;

  /// Weapons are part of a character's template, so there is nothing to make.
  void SpawnWeapon() {}

  void Describe(Engine::MemberTable& members) override;
};

/// An artist's notes on the bones of a constraint. The game does not read them.
class RigConstraintHelper final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  std::string rootBoneName;
  std::string midBoneName;
  std::string tipBoneName;
  Engine::Ref<Engine::TwoBoneConstraint> twoBoneIKConstraint;
};

}  // namespace Representation::Gameplay
