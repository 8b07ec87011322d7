#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Runtime/Perception/Perception.h"

namespace Runtime::Behaviours::AIStates {

/// What the states of one AI share: whose they are, its profile and its senses.
class BaseBlackboard {
 public:
  const Engine::Ref<Engine::Transform>& BiggestVisualThreat() const {
    return Perception.BiggestVisualThreat();
  }
  /// Where that threat stands; zero when there is none in sight.
  Engine::Vec3 VisualThreatPoint() const;

  Engine::Ref<GameModel::Actors::Actor> Actor;
  GameModel::Attributes::Sheet AIAttributes;
  Runtime::Perception Perception;

 protected:
  /// Gives the perception the actor's side and eyes, and the reach of the profile's senses.
  void SetUpSenses();
};

}  // namespace Runtime::Behaviours::AIStates
