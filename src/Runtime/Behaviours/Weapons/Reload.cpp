/*
 * Runs a timer against the reload time of the weapon in hand and, when it ends, lifts the
 * reduction that spent cartridges left on the magazine. The effect removes itself when there is
 * nothing to refill, when the weapon changes and when it is done.
 */
#include "Runtime/Behaviours/Weapons/Reload.h"

#include "Engine/Core/Time.h"
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void Reload::OnApply() {
  if (!CanReload()) {
    RemoveSelf();
    return;
  }
  ReloadingWeaponId = CurrentWeaponId();
  reloadTimer = Utils::Timer(ReloadTime()->Value());
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

void Reload::Update() {
  // The null test must come first, since the id lookup goes through a loadout that may be gone.
  if (!CurrentWeapon() || CurrentWeaponId() != ReloadingWeaponId) {
    RemoveSelf();
    return;
  }
  // Upgrades may change the time while it runs.
  reloadTimer.UpdateDuration(ReloadTime()->Value());
  // At a rate of 2, a duration of 3 is over after 1.5 of game time.
  reloadTimer.Tick(Engine::Time::Delta() * ReloadRate.Value(), true);
  if (!reloadTimer.Finished()) return;

  // With 5 of 8 cartridges spent under this id, the magazine goes from 3 straight back to 8.
  MagCapacity()->RemoveReduction(AttackAbility()->Value);
  reloadTimer.Reset();
  RemoveSelf();
}

Sheet Reload::CurrentWeapon() const { return WeaponOf(*Actor); }

const std::string& Reload::CurrentWeaponId() const {
  return Actor->GetEffect<Loadout>()->CurrentWeaponId;
}

FloatHandle Reload::MagCapacity() const { return Reload_MagCapacity(CurrentWeapon()); }

FloatHandle Reload::ReloadTime() const { return Reload_Duration(CurrentWeapon()); }

StringHandle Reload::AttackAbility() const { return Attacking_AttackBehaviourId(CurrentWeapon()); }

}  // namespace Runtime::Behaviours
