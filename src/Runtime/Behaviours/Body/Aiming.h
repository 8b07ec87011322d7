#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "GameModel/Actors/EffectBehaviour.h"

namespace Runtime::Behaviours {

/// Turns the actor, at a limited speed, toward what it aims at or else the way it walks.
class Aiming final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { update.Clear(); }

  /// The heading that it faces, in degrees. It is not wrapped while it turns.
  float AimAngle = 0;
  /// The last aim input, as it was given.
  Engine::Vec3 AimDirection{0};

 private:
  void Update();
  void TurnToward(float target, float step);

  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
