/*
 * Registers the game's effect classes with `BehaviourRegistry` in a single call, whose template
 * arguments are the whole list. It needs a live world, which `Game`'s constructor provides before
 * calling it, and it has to run before a scene applies an effect by id. Components take a separate
 * path through `RegisterComponents`: `ShopZone` is listed here, `ShopView` there.
 */
#include "Entry/EffectList.h"

#include "GameModel/Actors/BehaviourRegistry.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Behaviours/AIStates/Gunner/EnemyStates.h"
#include "Runtime/Behaviours/AIStates/PlayerAI.h"
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerStates.h"
#include "Runtime/Behaviours/Body/ActorInfo.h"
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Runtime/Behaviours/Body/Movement.h"
#include "Runtime/Behaviours/Body/PlayerControl.h"
#include "Runtime/Behaviours/Drones/DroneControl.h"
#include "Runtime/Behaviours/Drones/SentryDroneControl.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Death.h"
#include "Runtime/Behaviours/Health/Durability.h"
#include "Runtime/Behaviours/Health/HitReaction.h"
#include "Runtime/Behaviours/Health/Recovery.h"
#include "Runtime/Behaviours/Loot/BountyOnDeath.h"
#include "Runtime/Behaviours/Loot/Collectables.h"
#include "Runtime/Behaviours/Pickups/Hideout.h"
#include "Runtime/Behaviours/Pickups/Pickups.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"
#include "Runtime/Behaviours/Projectiles/Explosion.h"
#include "Runtime/Behaviours/Projectiles/Projectiles.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Runtime/Behaviours/Shop/ShopZone.h"
#include "Runtime/Behaviours/Tools/AimedTools.h"
#include "Runtime/Behaviours/Tools/Boxes.h"
#include "Runtime/Behaviours/Tools/UseMedKit.h"
#include "Runtime/Behaviours/UnfinishedEffects.h"
#include "Runtime/Behaviours/Upgrades/AttributeUpgrades.h"
#include "Runtime/Behaviours/Upgrades/GearUpgrades.h"
#include "Runtime/Behaviours/Upgrades/LootUpgrades.h"
#include "Runtime/Behaviours/Weapons/Attacking.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Reload.h"
#include "Runtime/Behaviours/Weapons/Shot.h"
#include "Runtime/Behaviours/Weapons/WeaponTraits.h"

namespace Entry {

using namespace Runtime::Behaviours;
using namespace Runtime::Behaviours::AIStates::Gunner;
using namespace Runtime::Behaviours::AIStates::PlayerStates;
using namespace Runtime::Behaviours::Upgrades;

// Including a header registers nothing: a new effect needs its name in the list as well, and
// without it the program still builds. The directives above stay open for the rest of the file, so
// if two of those namespaces held a class of the same name, it would have to be qualified here.
void RegisterEffects() {
  // Related classes are separate entries, such as `Heal` and `HealItem`, or `QuadDamage` and
  // `QuadDamageItem`, so a new pair needs both names. The arguments are types: no effect object is
  // passed here.
  GameModel::Actors::BehaviourRegistry::Add<
      ActorInfo, Aiming, Attacking, BountyOnDeath, Damage, Death, Durability, EmptyMag, EnemyAI,
      EnemyAttack, EnemyIdle, EnemyInQuestion, EnemyPatrol, EnemySearch, PlayerAI, AutoAim, BoxMove,
      AbilityAim, Heal, HealItem, Hideout, Loadout, Movement, PlayerControl, Grenade, Explosion,
      Projectile, Reload, Revive, Shot, ExplodeOnDeath, InBox, Melee, MeleeAttack, TurretExplosion,
      HeavyGun, LightningReflexes, HitReaction, ArmorBonus, ArmorItem, BonusWeapon, SlowMoItem,
      StealthBonus, StealthItem, QuadDamage, QuadDamageItem, UseMedKit, UseFragGrenade,
      UseStealthBox, BoxHideout, UseDrone, DroneControl, BonusTool, Coin, CollectZone, ShopZone,
      ShopItemZone, SentryDroneControl, AmmoPiercing, ArmorMeta, ArmorSession, CoinDropSession,
      DamageSession, FastHands, GlassCannon, HealthMeta, HpSessionBonus, NoiseReductionSession,
      SentryDrone, SpecialTraining, SpeedMeta, SpeedSessionBonus, StealthSessionBonus,
      ToolCapacityUpgrade, HeartsMeta, Rocket, ShieldUpgrade, GemDropUpgrade, Gem>();
}

}  // namespace Entry
