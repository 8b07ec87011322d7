#pragma once

#include "Engine/Core/Math.h"
#include "Representation/Gameplay/ActorView.h"

namespace Engine {
class CharacterController;
}

namespace Representation::Gameplay::MovementSystem {

/// Reads what the actor's `Movement` and `Aiming` effects have decided; 0 where it runs none.
class MovementView : public ActorView {
 public:
  float CurrentSpeed() const;
  float MoveAngle() const;
  float AimAngle() const;
};

/// Carries out the actor's movement and turns it to its aim. Nothing else moves a character
/// controller. An actor without an enabled one, a turret or a body, only turns.
class MovementComponent final : public MovementView {
 public:
  /// The last direction of movement, gravity included, before it was normalised.
  Engine::Vec3 MovementVector() const { return movementVector; }

 private:
  void OnLink() override;
  void OnFrame() override;

  void Move();
  void Look();

  Engine::Ref<Engine::CharacterController> characterController;
  Engine::Vec3 movementVector{0};
};

}  // namespace Representation::Gameplay::MovementSystem
