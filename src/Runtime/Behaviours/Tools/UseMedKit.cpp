/*
 * Heals the actor, spends one kit, shows the effect and puts the tool away, all within OnApply.
 */
#include "Runtime/Behaviours/Tools/UseMedKit.h"

#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Health/Damage.h"

namespace Runtime::Behaviours {

void UseMedKit::OnApply() {
  constexpr float HealAmount = 50;
  // Returns before anything is spent, so the kit stays in the inventory.
  if (Actor->IsDead()) return;
  UndoDamage(*Actor, HealAmount);
  UseUp("MedKit");
  actorPool->CreateEffect(Transform().Forward(), Transform().Position(), "Heal");
  PutAway();
}

}  // namespace Runtime::Behaviours
