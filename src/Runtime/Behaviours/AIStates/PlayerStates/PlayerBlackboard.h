#pragma once

#include "Engine/Core/Ref.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Runtime/Perception/Perception.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours::AIStates::PlayerStates {

/// What the player's character sees for itself.
struct PlayerBlackboard {
  const Engine::Ref<Engine::Transform>& BiggestVisualThreat() const {
    return Perception.BiggestVisualThreat();
  }

  /// Sets up the senses: sight of 10 metres, and hearing as far as the weapon in hand reaches. Both
  /// are written into the profile, which is why the player's must be its own.
  void UpdatePerceptionModel();

  Engine::Ref<GameModel::Actors::Actor> Actor;
  GameModel::Attributes::Sheet AIAttributes;
  Runtime::Perception Perception;
};

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
