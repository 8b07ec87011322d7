/*
 * Turns an actor's aim and movement into a rotation and three parameters for its animator.
 * TurnLegs goes first in each frame, because the rotation and both angles that follow are measured
 * from the legs.
 */
#include "Representation/Gameplay/MovementSystem/MovementAnimator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Utils/Math/MathUtils.h"

namespace Representation::Gameplay::MovementSystem {

using namespace Engine;

void MovementAnimator::Describe(MemberTable& members) {
  members.Field("maxLegsLagAngle", maxLegsLagAngle);
  members.Field("maxTurnSpeed", maxTurnSpeed);
}

void MovementAnimator::OnLink() {
  MovementView::OnLink();
  animator = Object().GetComponentInChildren<Animator>();
}

Vec3 MovementAnimator::LookDirection() const {
  return Utils::Math::MathUtils::AngleToVector(LookAngle());
}

float MovementAnimator::MaxSpeed() const {
  // An actor without attributes or without a movement speed gets 0.
  if (!actor->Attributes) return 0;
  const auto speed = GameModel::Attributes::Movement_Speed(actor->Attributes);
  return speed ? speed->BaseValue() : 0;
}

void MovementAnimator::PlayAnimation(std::string_view id) { animator->Play(id); }

void MovementAnimator::OnFrame() {
  // A ragdoll hangs below the animator, and must not be swung round with it.
  if (!animator->Enabled()) return;
  TurnLegs();
  animator->GetTransform().SetRotation(AngleAxis(legsAngle, Axis::Up));
  animator->SetFloat("TorsoRotation", DeltaAngle(LookAngle(), legsAngle));
  animator->SetFloat("MoveAngle", Repeat(MoveAngle() - legsAngle, 360));
  // This can exceed 1: a speed of 6 over a base of 4 gives 1.5.
  animator->SetFloat("MoveSpeed", CurrentSpeed() / MaxSpeed());
}

void MovementAnimator::TurnLegs() {
  const float lag = DeltaAngle(legsAngle, LookAngle());
  // Legs at 0 and an aim at 50 leave an excess of 15 over the allowed 35. At 360 degrees a second,
  // a frame of 0.02 seconds covers 7.2 of it; the legs come to rest at 15, not at 50.
  const float excess = std::abs(lag) - maxLegsLagAngle;
  if (excess <= 0) return;
  const float step = std::min(excess, Time::Delta() * maxTurnSpeed);
  legsAngle = Repeat(legsAngle + std::copysign(step, lag), 360);
}

}  // namespace Representation::Gameplay::MovementSystem
