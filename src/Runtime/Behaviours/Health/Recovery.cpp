/*
 * Restores health and armour through effects that remove themselves inside OnApply. Heal and
 * Revive work on the reductions that lower health, not on its base value.
 */
#include "Runtime/Behaviours/Health/Recovery.h"

#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Death.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using GameModel::Actors::EffectId;

void Heal::OnApply() {
  UndoDamage(*Actor, Heal_HealAmount(CustomAttributes)->Value());
  RemoveSelf();
}

void Revive::OnApply() {
  const FloatHandle health = Durability_Health(Attributes());
  health->ClearReductions();
  // Booked as ordinary damage, so Heal can undo it later: a maximum of 100 gets a reduction of 50.
  health->SetReduction(EffectId<Damage>, 0.5F * health->MaxValue());
  Actor->RemoveEffect<Death>();
  RemoveSelf();
}

void ArmorBonus::OnApply() {
  const float rating = ArmorBonus_ArmorRating(CustomAttributes)->Value();
  const float amount = ArmorBonus_ArmorAmount(CustomAttributes)->Value();
  Durability_ArmorRating(Attributes())->SetModifier(Id(), rating);
  Durability_ArmorAmount(Attributes())->AddModifier(Id(), amount);
  RemoveSelf();
}

}  // namespace Runtime::Behaviours
