/*
 * Moves and turns an actor as its effects dictate. The getters of MovementView look the effects up
 * anew at each call, so nothing here goes stale when an effect starts or ends. Each frame
 * MovementComponent takes a step if it has an enabled controller, and then turns to the aim.
 */
#include "Representation/Gameplay/MovementSystem/MovementComponent.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Runtime/Behaviours/Body/Movement.h"
#include "Utils/Math/MathUtils.h"

namespace Representation::Gameplay::MovementSystem {

using namespace Engine;
using Runtime::Behaviours::Aiming;
using Runtime::Behaviours::Movement;

float MovementView::CurrentSpeed() const {
  const auto movement = actor->GetEffect<Movement>();
  return movement ? movement->CurrentSpeed : 0;
}

float MovementView::MoveAngle() const {
  const auto movement = actor->GetEffect<Movement>();
  return movement ? movement->MoveAngle : 0;
}

float MovementView::AimAngle() const {
  const auto aiming = actor->GetEffect<Aiming>();
  return aiming ? aiming->AimAngle : 0;
}

void MovementComponent::OnLink() {
  MovementView::OnLink();
  characterController = Object().GetComponent<CharacterController>();
}

void MovementComponent::OnFrame() {
  if (characterController && characterController->Enabled()) Move();
  Look();
}

void MovementComponent::Move() {
  // Without a Movement effect the angle of 0 is still a direction; it is the speed of 0 that holds
  // the actor in place.
  movementVector = Utils::Math::MathUtils::AngleToVector(MoveAngle());
  // Gravity only bends the direction. The step keeps its length: at a speed of 5, a frame of 0.02
  // seconds moves 0.1.
  if (!characterController->IsGrounded()) movementVector += Physics::Gravity;
  characterController->Move(Normalized(movementVector) * CurrentSpeed() * Time::Delta());
}

void MovementComponent::Look() {
  // To physics, even a turn by nothing would teleport the limbs of a falling body.
  const Quat aim = AngleAxis(AimAngle(), Axis::Up);
  if (GetTransform().Rotation() != aim) GetTransform().SetRotation(aim);
}

}  // namespace Representation::Gameplay::MovementSystem
