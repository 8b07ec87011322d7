#pragma once

#include <vector>

#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Attributes/AttributeAccessor.h"
#include "Runtime/Behaviours/Weapons/WeaponAttack.h"

// Ids that are reserved for effects with no behaviour. No shipped table lists them.
namespace Runtime::Behaviours {

/// Warns when it is applied, and again when it is removed.
class UnimplementedEffect : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;
};

class InBox final : public UnimplementedEffect {};
class MeleeAttack final : public UnimplementedEffect {};
class TurretExplosion final : public UnimplementedEffect {};

/// Prepares a swing of the current weapon, and is then refused: applying it throws.
class Melee final : public WeaponAttack {
 public:
  void OnApply() override;

  /// The sound that bears the weapon's name.
  void EmitSound() const { MakeNoise(ActiveWeaponId(), 1); }

  std::vector<Engine::Ref<GameModel::Actors::Actor>> HitActors;

 private:
  [[noreturn]] static void CreateAttackEffect();

  GameModel::Attributes::FloatHandle attackRange;
  GameModel::Attributes::FloatHandle attackSpeed;
  float attackStartTime = 0;
  float attackDuration = 0;
};

}  // namespace Runtime::Behaviours
