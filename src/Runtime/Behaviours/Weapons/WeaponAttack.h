#pragma once

#include <string>

#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// One attack with the weapon in hand, as `Attacking` applies it.
class WeaponAttack : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnRemove() override {}

  /// Null when the hand is empty.
  GameModel::Attributes::Sheet WeaponAttributes() const;
  const std::string& ActiveWeaponId() const;

 protected:
  /// A sound by which guards can tell where the attacker is, and on which side.
  void MakeNoise(const std::string& soundId, float volume) const;

  Engine::Injected<Configs> configs;
  Engine::Injected<ActorPool> actorPool;

 private:
  Engine::Injected<SoundEffectsService> soundEffectsService;
};

}  // namespace Runtime::Behaviours
