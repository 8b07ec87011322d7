/*
 * Changes the actor's speed through a reduction that is rewritten on every update and lifted on
 * removal.
 */
#include "Runtime/Behaviours/Weapons/WeaponTraits.h"

#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void HeavyGun::OnApply() {
  Weigh();
  update = Actor->OnUpdate.Subscribe([this] { Weigh(); });
}

void HeavyGun::OnRemove() {
  update.Clear();
  if (const FloatHandle speed = Movement_Speed(Attributes())) speed->RemoveReduction(Id());
}

void HeavyGun::Weigh() const {
  const float fraction = HeavyGun_MinMovementMultiplier(WeaponOf(*Actor))->Value();
  const FloatHandle speed = Movement_Speed(Attributes());
  // With a base of 4 and a fraction of -0.25 the reduction is 1. Starting from the base keeps
  // repeated writes from adding up.
  speed->SetReduction(Id(), speed->BaseValue() * -fraction);
}

}  // namespace Runtime::Behaviours
