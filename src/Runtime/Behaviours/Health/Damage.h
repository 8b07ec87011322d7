#pragma once

#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// The sheet with which every attacker hits: `target.ApplyEffect<Damage>(packet)`.
GameModel::Attributes::Sheet MakeDamagePacket(const Configs& configs, float minDamage,
                                              float maxDamage);

/// Gives back health that hits have taken, and never more than that.
void UndoDamage(const GameModel::Actors::Actor& actor, float amount);

/// One hit. Armour absorbs up to its rating while it lasts, but every hit costs at least 1 health.
/// What runs no `Durability` is not hurt.
class Damage final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override {}

 private:
  void Hit() const;

  Engine::Injected<GlobalEvents> globalEvents;
};

}  // namespace Runtime::Behaviours
