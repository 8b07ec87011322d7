#include "Entry/EffectList.h"

#include "GameModel/Actors/BehaviourRegistry.h"
#include "Runtime/Behaviours/Body/ActorInfo.h"
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Runtime/Behaviours/Body/Movement.h"
#include "Runtime/Behaviours/Body/PlayerControl.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Death.h"
#include "Runtime/Behaviours/Health/Durability.h"
#include "Runtime/Behaviours/Health/Recovery.h"
#include "Runtime/Behaviours/Projectiles/Explosion.h"
#include "Runtime/Behaviours/Projectiles/Projectiles.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Runtime/Behaviours/Shop/ShopZone.h"
#include "Runtime/Behaviours/Weapons/Attacking.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Reload.h"
#include "Runtime/Behaviours/Weapons/Shot.h"
#include "Runtime/Behaviours/Weapons/WeaponTraits.h"

namespace Entry {

using namespace Runtime::Behaviours;

void RegisterEffects() {
  GameModel::Actors::BehaviourRegistry::Add<
      ActorInfo, Aiming, Attacking, Damage, Death, Durability, EmptyMag, Heal, Loadout, Movement,
      PlayerControl, Grenade, Explosion, Projectile, Reload, Revive, Shot, ExplodeOnDeath, HeavyGun,
      ArmorBonus, ShopZone, ShopItemZone, Rocket>();
}

}  // namespace Entry
