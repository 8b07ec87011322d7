#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours::Upgrades {

/// Places an armed drone ahead of its actor, for as long as it runs.
class SentryDrone final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override;

 private:
  Engine::Injected<Configs> configs;
  Engine::Injected<ActorPool> actorPool;
  Engine::Ref<GameModel::Actors::Actor> spawnedDrone;
  /// The pool renames an actor each time it hands it out.
  std::string spawnedId;
};

/// Raises the barrier that its actor carries, which slows the actor until it is shot to pieces.
class ShieldUpgrade final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  void DropWeight() const;

  Engine::Ref<GameModel::Actors::Actor> shield;
  Engine::Subscriptions subscriptions;
};

}  // namespace Runtime::Behaviours::Upgrades
