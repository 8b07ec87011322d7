#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Engine {
class Collider;
}

namespace Runtime::Behaviours {

/// The sheet of the explosion that something ends in: that of its "Explosion-ExplosionType", with
/// its own damage.
GameModel::Attributes::Sheet MakeExplosionSheet(const Configs& configs,
                                                const GameModel::Attributes::Sheet& source);

/// Sets off the explosion that such a sheet describes, unless the level or the world is going.
void Detonate(ActorPool& actorPool, const GameModel::Attributes::Sheet& explosion,
              Engine::Vec3 position);

/// Hurts everybody in its radius the moment it is applied, the less the farther they are and the
/// more of them is behind cover, and flings the bodies. Then it lingers to be looked at.
class Explosion final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override {}

 private:
  void EmitSound() const;
  void DamageActors() const;
  void Hurt(GameModel::Actors::Actor& target, const Engine::Collider& body) const;
  /// How many of the six points that outline a body it reaches.
  int Exposure(const GameModel::Actors::Actor& target, const Engine::Collider& body) const;
  void ShowWounds(const GameModel::Actors::Actor& target, const Engine::Collider& body,
                  int count) const;
  void PushRagdolls() const;

  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<SoundEffectsService> soundEffectsService;
  Engine::Injected<Configs> configs;
  Engine::Vec3 center{0};
  float radius = 0;
};

/// Makes the actor blow up when it dies.
class ExplodeOnDeath final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { effectApplied.Clear(); }

 private:
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<Configs> configs;
  GameModel::Attributes::Sheet explosionDamageSheet;
  Engine::Subscription effectApplied;
};

}  // namespace Runtime::Behaviours
