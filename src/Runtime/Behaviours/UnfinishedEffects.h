#pragma once

#include <string>
#include <vector>

#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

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
class Melee final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override {}

  GameModel::Attributes::Sheet WeaponAttributes() const;
  const std::string& ActiveWeaponId() const;
  /// The sound that bears the weapon's name, which guards hear too.
  void EmitSound() const;

  std::vector<Engine::Ref<GameModel::Actors::Actor>> HitActors;

 private:
  [[noreturn]] static void CreateAttackEffect();

  Engine::Injected<Configs> configs;
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<SoundEffectsService> soundEffectsService;
  GameModel::Attributes::FloatHandle attackRange;
  GameModel::Attributes::FloatHandle attackSpeed;
  float attackStartTime = 0;
  float attackDuration = 0;
};

}  // namespace Runtime::Behaviours
