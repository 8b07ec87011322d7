/*
 * Checks the trigger on each update of the actor and applies the weapon's attack effect once
 * enough time has passed since the last one.
 */
#include "Runtime/Behaviours/Weapons/Attacking.h"

#include "Engine/Core/Time.h"
#include "GameModel/Actors/Actor.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using GameModel::InputModel;

void Attacking::OnApply() {
  // Counting from now makes the first attack wait a full interval as well.
  lastAttack = Engine::Time::Now();
  loadout = Actor->GetEffect<Loadout>();
  if (!loadout) Engine::ThrowMissing("Loadout before Attacking on actor", Actor->Id());
  update = Actor->OnUpdate.Subscribe([this] {
    if (!Actor->IsDead() && Input().Trigger(InputModel::AttackTrigger).Value()) TryAttack();
  });
}

void Attacking::TryAttack() {
  const Sheet weapon = loadout ? loadout->CurrentWeapon() : nullptr;
  if (!weapon) return;
  // A speed of 4 gives an interval of 0.25, and the attack must come later than that.
  const float interval = 1 / Attacking_Speed(weapon)->Value();
  if (Engine::Time::Now() - lastAttack <= interval) return;
  lastAttack = Engine::Time::Now();
  Actor->ApplyEffect(Attacking_AttackBehaviourId(weapon)->Value);
}

}  // namespace Runtime::Behaviours
