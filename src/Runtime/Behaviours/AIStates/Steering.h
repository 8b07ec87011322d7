#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Input/InputData.h"
#include "GameModel/Input/InputModel.h"

namespace Runtime::Behaviours::AIStates {

/// Writes an actor's input record, which is all the hold that an AI has on it.
class Steering {
 public:
  explicit Steering(const GameModel::Actors::Actor& actor) : actor(actor) {}

  /// On the ground plane, of length 0 to 1.
  void Move(Engine::Vec2 input) const { actor.Input->Input2D(Channel::Movement2D).SetValue(input); }
  void Halt() const { Move({0, 0}); }

  void Aim(Engine::Vec3 direction) const {
    actor.Input->Input3D(Channel::Aim3D).SetValue(direction);
  }
  void AimAt(Engine::Vec3 point) const { Aim(point - actor.Representation->Position()); }
  void FaceTheWayItWalks() const { Aim({0, 0, 0}); }

  void HoldTrigger(bool held) const { actor.Input->Trigger(Channel::AttackTrigger).SetValue(held); }

  /// Where a tool is to act; zero for nowhere.
  void ChooseAbilityPoint(Engine::Vec3 point) const {
    actor.Input->Input3D(Channel::Ability3D).SetValue(point);
  }

 private:
  using Channel = GameModel::InputModel;

  const GameModel::Actors::Actor& actor;
};

}  // namespace Runtime::Behaviours::AIStates
