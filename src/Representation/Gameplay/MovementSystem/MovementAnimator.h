#pragma once

#include <string_view>

#include "Representation/Gameplay/MovementSystem/MovementComponent.h"

namespace Engine {
class Animator;
}

namespace Representation::Gameplay::MovementSystem {

/// Drives the first animator below it: the legs follow the aim with a lag, the torso twists the
/// rest of the way, and the walk goes in the direction of movement as the legs see it.
class MovementAnimator final : public MovementView {
 public:
  float LookAngle() const { return AimAngle(); }
  Engine::Vec3 LookDirection() const;
  /// Without bonuses, so that a hastened character hurries.
  float MaxSpeed() const;

  void PlayAnimation(std::string_view id);

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  void TurnLegs();

  Engine::Ref<Engine::Animator> animator;
  float maxLegsLagAngle = 35;
  float maxTurnSpeed = 360;  ///< Degrees a second.
  float legsAngle = 0;
};

}  // namespace Representation::Gameplay::MovementSystem
