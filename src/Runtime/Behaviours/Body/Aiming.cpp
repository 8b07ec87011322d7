/*
 * Turns AimAngle toward the aim input on each update, or toward the movement input when there is
 * no aim. With neither, or when the actor is dead or has no aiming speed, the heading stays as it
 * is.
 */
#include "Runtime/Behaviours/Body/Aiming.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "GameModel/Actors/Actor.h"
#include "Utils/Math/MathUtils.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using namespace Utils::Math::MathUtils;
using GameModel::InputModel;

void Aiming::OnApply() {
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

void Aiming::Update() {
  const FloatHandle speed = Aiming_Speed(Attributes());
  if (!speed || Actor->IsDead()) return;

  AimDirection = Input().Input3D(InputModel::Aim3D).Value();
  Engine::Vec2 wanted = WorldToInput(AimDirection);
  if (Engine::SquaredLength(wanted) <= 0) {
    wanted = Input().Input2D(InputModel::Movement2D).Value();
    if (Engine::IsZero(wanted)) return;
  }
  TurnToward(VectorToAngle(InputToWorld(wanted)), speed->Value() * Engine::Time::Delta());
}

void Aiming::TurnToward(float target, float step) {
  const float delta = Engine::DeltaAngle(AimAngle, target);
  // With a step of 5 and a target of 30, an angle of 10 becomes 15, while 27 lands on 30 exactly
  // instead of swinging past it.
  if (std::abs(delta) < step) {
    AimAngle = target;
  } else {
    AimAngle += glm::sign(delta) * step;
  }
}

}  // namespace Runtime::Behaviours
