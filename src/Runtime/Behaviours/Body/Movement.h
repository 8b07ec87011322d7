#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Input/Input.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"

namespace Runtime::Behaviours {

/// Turns the movement input into a heading and a speed, which `MovementComponent` carries out. The
/// faster the actor goes, the easier it is to see and to hear.
class Movement final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

  /// The last heading that it walked in, in degrees.
  float MoveAngle = 0;
  /// In metres per second.
  float CurrentSpeed = 0;

 private:
  void Update();
  /// The effort is the share of its top speed, 0 to 1.
  void GiveAway(float effort) const;

  GameModel::Attributes::FloatHandle maxSpeed;
  GameModel::Attributes::FloatHandle visibility;
  GameModel::Attributes::FloatHandle loudness;
  GameModel::Attributes::StringHandle affiliation;
  const GameModel::Input<Engine::Vec2>* movementInput = nullptr;
  Engine::Ref<SoundCue> soundCue;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
