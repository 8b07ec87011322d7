/*
 * Resolves one hit: it rolls damage between the packet's limits, lets armour take its share,
 * records the rest as a reduction of health and raises a global event with that amount. The effect
 * removes itself within OnApply, so each hit is an application of its own.
 */
#include "Runtime/Behaviours/Health/Damage.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "Runtime/Behaviours/Health/Durability.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using GameModel::Actors::EffectId;

Sheet MakeDamagePacket(const Configs& configs, float minDamage, float maxDamage) {
  // Cloned so that setting the limits leaves the sheet in the configs as it was.
  Sheet packet = configs.CloneSheet(EffectId<Damage>);
  Attacking_MinDamage(packet)->SetBaseValue(minDamage);
  Attacking_MaxDamage(packet)->SetBaseValue(maxDamage);
  return packet;
}

void UndoDamage(const GameModel::Actors::Actor& actor, float amount) {
  // Must use the same source id as Hit, since that is the reduction which hits have built up.
  Durability_Health(actor.Attributes)->DecreaseReduction(EffectId<Damage>, amount);
}

void Damage::Describe(Engine::MemberTable& members) {
  members.Inject("globalEvents", globalEvents);
}

void Damage::OnApply() {
  if (Actor->EffectExists<Durability>()) Hit();
  RemoveSelf();
}

void Damage::Hit() const {
  const float damage = Engine::Random::Range(Attacking_MinDamage(CustomAttributes)->Value(),
                                             Attacking_MaxDamage(CustomAttributes)->Value());

  const FloatHandle armor = Durability_ArmorAmount(Attributes());
  const float rating = Durability_ArmorRating(Attributes())->Value();
  // Spent armour falls below zero when an upgrade is taken off, and must not sharpen the hit.
  const float absorbed = std::max(std::min({armor->Value(), rating, damage}), 0.F);
  armor->AddReduction(EffectId<Damage>, absorbed);

  // With damage 10, armour 4 and rating 6, armour absorbs 4 and health loses 6. With armour 50 and
  // rating 20 the same hit is absorbed whole, and still costs 1.
  const float taken = std::max(damage - absorbed, 1.F);
  Durability_Health(Attributes())->AddReduction(EffectId<Damage>, taken);
  globalEvents->ActorDamaged.Raise({taken, Actor->Id()});
}

}  // namespace Runtime::Behaviours
