/*
 * Runs bonuses that end by themselves. OnApply notes the time, subscribes and calls the subclass's
 * Begin, and each update compares the clock with ApplyTime plus the duration. OnRemove
 * unsubscribes and calls End, which has to undo under the same source keys what Begin set. Reloads
 * get a hook of their own, since a bonus may have to reach things that came into being after
 * Begin.
 */
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Reload.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;

namespace {

constexpr float SlowMotionScale = 0.25F;
// Multipliers count on top of 1, so this one doubles a speed. At a quarter of the time scale, the
// actor still moves at half its usual pace while others drop to a quarter.
constexpr float ReflexSpeedBonus = 1;
constexpr float ReflexReloadBonus = 4;
// On top of 1 this makes four times the damage, which is also why a bonus of 0 ends it.
constexpr float QuadDamageBonus = 3;
constexpr float StealthLoudnessCut = 0.2F;

/// Slow motion and quad damage share this source, but never an attribute.
constexpr HashedText ReflexesSource{"LightningReflexes"};

template <class Action>
void ForEachWeaponOf(const GameModel::Actors::Actor& actor, Action action) {
  if (const auto loadout = actor.GetEffect<Loadout>()) {
    for (const auto& [id, weapon] : loadout->Weapons) action(weapon);
  }
}

}  // namespace

void TimedBonus::OnApply() {
  ApplyTime = Time::Now();
  subscriptions += Actor->OnEffect.Subscribe([this](std::string_view id) { OnEffect(id); });
  subscriptions += Actor->OnUpdate.Subscribe([this] {
    if (Time::Now() > ApplyTime + Duration()) RemoveSelf();
  });
  Begin();
}

void TimedBonus::OnRemove() {
  subscriptions.Clear();
  End();
}

void TimedBonus::OnEffect(std::string_view id) {
  // Whatever effect reaches a dead actor ends the bonus, not just the one that killed it.
  if (Actor->IsDead()) {
    RemoveSelf();
  } else if (id == "Reload") {
    OnReload();
  }
}

int StatusBonus::TimeLeft() const {
  // With 2.1 seconds left this gives 3. The lower bound keeps an overdue bonus from showing a
  // negative number before the update that removes it.
  return std::max(0, RoundToInt(std::ceil(ApplyTime + Duration() - Time::Now())));
}

void LightningReflexes::Begin() {
  Time::SetScale(SlowMotionScale);
  // Speeds up a reload that is already running; later ones arrive through OnEffect.
  OnReload();
  ForEachWeaponOf(*Actor, [](const Sheet& weapon) {
    if (IsAutomatic(weapon)) return;
    Attacking_Speed(weapon)->SetMultiplier(ReflexesSource, ReflexSpeedBonus);
  });
  MovementSpeed()->SetMultiplier(ReflexesSource, ReflexSpeedBonus);
  AimSpeed()->SetMultiplier(ReflexesSource, ReflexSpeedBonus);
}

void LightningReflexes::OnReload() {
  if (const auto reload = Actor->GetEffect<Reload>()) {
    reload->ReloadRate.SetMultiplier(ReflexesSource, ReflexReloadBonus);
  }
}

void LightningReflexes::End() {
  Time::SetScale(1);
  if (const auto reload = Actor->GetEffect<Reload>()) {
    reload->ReloadRate.RemoveMultiplier(ReflexesSource);
  }
  MovementSpeed()->RemoveMultiplier(ReflexesSource);
  AimSpeed()->RemoveMultiplier(ReflexesSource);
  // Goes over automatic weapons too, so the clean-up does not depend on which ones Begin chose.
  ForEachWeaponOf(*Actor, [](const Sheet& weapon) {
    Attacking_Speed(weapon)->RemoveMultiplier(ReflexesSource);
  });
}

FloatHandle LightningReflexes::MovementSpeed() const { return Movement_Speed(Attributes()); }

FloatHandle LightningReflexes::AimSpeed() const { return Aiming_Speed(Attributes()); }

void QuadDamage::Begin() { SetBonus(QuadDamageBonus); }

void QuadDamage::SetBonus(float bonus) const {
  ForEachWeaponOf(*Actor, [bonus](const Sheet& weapon) {
    // Runs again on every reload, so it counts on the source key to replace the earlier entry
    // instead of adding to it.
    Attacking_MinDamage(weapon)->SetMultiplier(ReflexesSource, bonus);
    Attacking_MaxDamage(weapon)->SetMultiplier(ReflexesSource, bonus);
  });
}

float StealthBonus::Value() const { return StealthBonus_Value(CustomAttributes)->Value(); }

void StealthBonus::Begin() { Reduce(Value(), StealthLoudnessCut); }

void StealthBonus::Reduce(float visibility, float loudness) const {
  // Filed under this effect's id, while a Hideout files its cover under its own type, so ending
  // one leaves the other's reduction in place.
  ActorInfo_Visibility(Attributes())->SetReduction(Id(), visibility);
  Movement_Loudness(Attributes())->SetReduction(Id(), loudness);
}

}  // namespace Runtime::Behaviours
