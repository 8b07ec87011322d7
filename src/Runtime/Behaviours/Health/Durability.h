#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"

namespace Runtime::Behaviours {

/// Keeps "Death" in step with the actor's health.
class Durability final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { subscriptions.Clear(); }

 private:
  void Check() const;

  Engine::Subscriptions subscriptions;
};

/// The actor is alive and has health to lose.
bool CanBeHurt(const GameModel::Actors::Actor& actor);

/// The id of the particles and the sound of a hit on this actor; empty when it has none.
std::string_view HitEffectOf(const GameModel::Actors::Actor& actor);

}  // namespace Runtime::Behaviours
