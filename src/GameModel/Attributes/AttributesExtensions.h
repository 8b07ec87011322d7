/*
 * Binds attribute ids to the map they are searched in, so that the kind of a value is fixed at
 * compile time. Calling an accessor with a sheet searches just `Floats`, `Strings` or `Sets` and
 * gives a handle, which holds the attribute or remembers what was missing. The accessors are
 * constants without a link to any sheet, so one serves them all. A misspelt id still compiles and
 * shows up only as an empty handle. The inline namespace lets callers leave out its name.
 */
#pragma once

#include "GameModel/Attributes/AttributeAccessor.h"

namespace GameModel::Attributes {

/// Every attribute id that the code reads, so that no caller spells one.
///
///     Durability_Health(sheet)->AddReduction("Damage", 5);
///     const float threat = ActorInfo_ThreatLevel(sheet).ValueOr(1);
inline namespace AttributesExtensions {

// Any actor.
inline constexpr FloatAccessor ActorInfo_Visibility{"ActorInfo-Visibility"};
// `ValueOr` covers a sheet that lacks the attribute, but not a null `Sheet`: that call throws
// before there is a handle to ask.
inline constexpr FloatAccessor ActorInfo_ThreatLevel{"ActorInfo-ThreatLevel"};
// For texts `ValueOr` returns a view into the attribute, so copy it if it must outlive the
// attribute or a change of its `Value`.
inline constexpr StringAccessor ActorInfo_Affiliation{"ActorInfo-Affiliation"};
inline constexpr StringAccessor ActorInfo_Skin{"ActorInfo-Skin"};
// A handle to a set has no `ValueOr`. Where a sheet may lack the list, test the handle before
// using `->`, which throws on an empty one.
inline constexpr SetAccessor ActorInfo_Abilities{"ActorInfo-Abilities"};
inline constexpr FloatAccessor Aiming_Speed{"Aiming-Speed"};
inline constexpr FloatAccessor Movement_Loudness{"Movement-Loudness"};
inline constexpr FloatAccessor Movement_Speed{"Movement-Speed"};
inline constexpr FloatAccessor Durability_ArmorAmount{"Durability-ArmorAmount"};
inline constexpr FloatAccessor Durability_ArmorRating{"Durability-ArmorRating"};
// Damage is kept as reductions, apart from the maximum. With a base of 100 and a reduction of 30
// the value is 70; a multiplier of 0.5 then gives 150 - 30 = 120.
inline constexpr FloatAccessor Durability_Health{"Durability-Health"};
inline constexpr FloatAccessor Durability_Hearts{"Durability-Hearts"};
inline constexpr StringAccessor Durability_HitEffect{"Durability-HitEffect"};
inline constexpr FloatAccessor Loadout_ToolCapacity{"Loadout-ToolCapacity"};
inline constexpr StringAccessor Loadout_Weapon{"Loadout-Weapon"};
inline constexpr StringAccessor Loadout_Tool{"Loadout-Tool"};
// Searched in `Sets`, whereas `Loadout_Weapon` is searched in `Strings`. Neither accessor finds
// the other's attribute, so a sheet can hold both.
inline constexpr SetAccessor Loadout_Weapons{"Loadout-Weapons"};
inline constexpr SetAccessor Loadout_Tools{"Loadout-Tools"};
inline constexpr SetAccessor Loadout_Upgrades{"Loadout-Upgrades"};

// AI profiles; AI-Id is on the actor and names its profile.
inline constexpr FloatAccessor AI_AlertFadeRate{"AI-AlertFadeRate"};
inline constexpr FloatAccessor AI_AttackAngleThreshold{"AI-AttackAngleThreshold"};
inline constexpr FloatAccessor AI_AttackDelay{"AI-AttackDelay"};
inline constexpr FloatAccessor AI_AttackDuration{"AI-AttackDuration"};
inline constexpr FloatAccessor AI_BarrierModifier{"AI-BarrierModifier"};
inline constexpr FloatAccessor AI_HearingDistance{"AI-HearingDistance"};
inline constexpr FloatAccessor AI_HearingSharpness{"AI-HearingSharpness"};
inline constexpr FloatAccessor AI_HitAlert{"AI-HitAlert"};
inline constexpr FloatAccessor AI_VisionAngle{"AI-VisionAngle"};
inline constexpr FloatAccessor AI_VisionDistance{"AI-VisionDistance"};
inline constexpr FloatAccessor AI_VisionSharpness{"AI-VisionSharpness"};
inline constexpr StringAccessor AI_Blackboard{"AI-Blackboard"};
// The profile's name is the `Value` of the attribute found. `Id()`, on the accessor, gives the key
// "AI-Id" instead.
inline constexpr StringAccessor AI_Id{"AI-Id"};
inline constexpr SetAccessor AI_States{"AI-States"};

// Weapons and tools.
inline constexpr StringAccessor WeaponInfo_Type{"WeaponInfo-Type"};
inline constexpr SetAccessor WeaponInfo_Abilities{"WeaponInfo-Abilities"};
inline constexpr SetAccessor ToolInfo_Abilities{"ToolInfo-Abilities"};
inline constexpr FloatAccessor Attacking_MaxDamage{"Attacking-MaxDamage"};
// Independent of the maximum: a bonus meant for the whole range has to go to both. With 8 and 10,
// a multiplier of 0.5 here alone gives a minimum of 12, above the maximum.
inline constexpr FloatAccessor Attacking_MinDamage{"Attacking-MinDamage"};
inline constexpr FloatAccessor Attacking_Range{"Attacking-Range"};
inline constexpr FloatAccessor Attacking_Speed{"Attacking-Speed"};
inline constexpr StringAccessor Attacking_AmmunitionId{"Attacking-AmmunitionId"};
inline constexpr StringAccessor Attacking_AttackBehaviourId{"Attacking-AttackBehaviourId"};
inline constexpr StringAccessor Attacking_Type{"Attacking-Type"};
inline constexpr FloatAccessor Shot_Loudness{"Shot-Loudness"};
inline constexpr FloatAccessor Shot_Penetration{"Shot-Penetration"};
inline constexpr FloatAccessor Shot_ProjectilesPerShot{"Shot-ProjectilesPerShot"};
inline constexpr FloatAccessor Shot_Scatter{"Shot-Scatter"};
inline constexpr StringAccessor Shot_MuzzleFlashId{"Shot-MuzzleFlashId"};
inline constexpr StringAccessor Shot_ProjectileId{"Shot-ProjectileId"};
inline constexpr StringAccessor Shot_SoundId{"Shot-SoundId"};
inline constexpr FloatAccessor Reload_Duration{"Reload-Duration"};
// Stored as a float, so bonuses can leave a fraction. A base of 10 with a multiplier of 0.25 is
// 12.5, which `Rounded` turns into 12, the even neighbour.
inline constexpr FloatAccessor Reload_MagCapacity{"Reload-MagCapacity"};
inline constexpr FloatAccessor HeavyGun_MaxMovementMultiplier{"HeavyGun-MaxMovementMultiplier"};
inline constexpr FloatAccessor HeavyGun_MinMovementMultiplier{"HeavyGun-MinMovementMultiplier"};
inline constexpr FloatAccessor MeleeAttack_Loudness{"MeleeAttack-Loudness"};

// Projectiles and explosions.
inline constexpr FloatAccessor Projectile_Lifetime{"Projectile-Lifetime"};
// A separate attribute from `Shot_Penetration`; changing one on a sheet leaves the other as it
// was.
inline constexpr FloatAccessor Projectile_Penetration{"Projectile-Penetration"};
inline constexpr FloatAccessor Projectile_Radius{"Projectile-Radius"};
inline constexpr FloatAccessor Projectile_Speed{"Projectile-Speed"};
inline constexpr StringAccessor Projectile_HitEffect{"Projectile-HitEffect"};
inline constexpr FloatAccessor Grenade_DirectHitModifier{"Grenade-DirectHitModifier"};
inline constexpr FloatAccessor Explosion_Lifetime{"Explosion-Lifetime"};
inline constexpr FloatAccessor Explosion_Radius{"Explosion-Radius"};
inline constexpr FloatAccessor Explosion_Shredding{"Explosion-Shredding"};
// A number, unlike the text behind `Shot_SoundId`. An entry of this id among the `Strings` would
// not be found.
inline constexpr FloatAccessor Explosion_Sound{"Explosion-Sound"};
inline constexpr StringAccessor Explosion_ExplosionType{"Explosion-ExplosionType"};

// Pickups, loot and zones.
inline constexpr FloatAccessor ArmorBonus_ArmorAmount{"ArmorBonus-ArmorAmount"};
inline constexpr FloatAccessor ArmorBonus_ArmorRating{"ArmorBonus-ArmorRating"};
inline constexpr FloatAccessor BonusTool_AmmoAmount{"BonusTool-AmmoAmount"};
// The id has a small "i" in its second part, unlike "ShopItemZone-ItemId", and the accessor's name
// follows it.
inline constexpr StringAccessor BonusTool_itemId{"BonusTool-itemId"};
inline constexpr FloatAccessor BonusWeapon_AmmoAmount{"BonusWeapon-AmmoAmount"};
inline constexpr StringAccessor BonusWeapon_itemId{"BonusWeapon-itemId"};
inline constexpr FloatAccessor Heal_HealAmount{"Heal-HealAmount"};
inline constexpr StringAccessor HealItem_TargetAffiliation{"HealItem-TargetAffiliation"};
inline constexpr FloatAccessor LightningReflexes_Duration{"LightningReflexes-Duration"};
inline constexpr FloatAccessor QuadDamage_Duration{"QuadDamage-Duration"};
inline constexpr FloatAccessor StealthBonus_Duration{"StealthBonus-Duration"};
inline constexpr FloatAccessor StealthBonus_Value{"StealthBonus-Value"};
inline constexpr FloatAccessor Coin_Amount{"Coin-Amount"};
inline constexpr FloatAccessor Gem_Amount{"Gem-Amount"};
// An attribute that is present with the value 0 counts as found: `ValueOr(1)` then returns 0, not
// 1.
inline constexpr FloatAccessor Hideout_VisibilityPenalty{"Hideout-VisibilityPenalty"};
inline constexpr StringAccessor ShopZone_ShopId{"ShopZone-ShopId"};
inline constexpr FloatAccessor ShopItemZone_PickupDuration{"ShopItemZone-PickupDuration"};
inline constexpr FloatAccessor ShopItemZone_Range{"ShopItemZone-Range"};
inline constexpr StringAccessor ShopItemZone_ItemId{"ShopItemZone-ItemId"};
inline constexpr StringAccessor ShopItemZone_ShopId{"ShopItemZone-ShopId"};
inline constexpr StringAccessor ShopItemZone_TransactionId{"ShopItemZone-TransactionId"};

// Session upgrades.
inline constexpr FloatAccessor ArmorSession_AmountBonus{"ArmorSession-AmountBonus"};
inline constexpr FloatAccessor ArmorSession_RatingBonus{"ArmorSession-RatingBonus"};
inline constexpr FloatAccessor CoinDropSession_Percent{"CoinDropSession-Percent"};
// The accessor hands the number on unscaled. `SetMultiplier` expects a fraction: 0.25 adds a
// quarter, while 25 would make the result 26 times as large.
inline constexpr FloatAccessor DamageSession_Percent{"DamageSession-Percent"};
inline constexpr FloatAccessor FastHands_NonAutoMultiplier{"FastHands-NonAutoMultiplier"};
inline constexpr FloatAccessor GlassCannon_BonusDamagePercent{"GlassCannon-BonusDamagePercent"};
inline constexpr FloatAccessor GlassCannon_HpPercent{"GlassCannon-HpPercent"};
inline constexpr FloatAccessor HpSessionBonus_Percent{"HpSessionBonus-Percent"};
inline constexpr FloatAccessor NoiseReductionSession_Percent{"NoiseReductionSession-Percent"};
inline constexpr FloatAccessor SpecialTraining_ReloadReduction{"SpecialTraining-ReloadReduction"};
inline constexpr FloatAccessor SpeedSessionBonus_Percent{"SpeedSessionBonus-Percent"};
inline constexpr FloatAccessor StealthSessionBonus_Percent{"StealthSessionBonus-Percent"};

// Permanent upgrades.
inline constexpr FloatAccessor ArmorMeta_AmountBonus{"ArmorMeta-AmountBonus"};
// Has an id of its own beside "ArmorSession-RatingBonus" and "ArmorBonus-ArmorRating", so the
// three can hold different numbers.
inline constexpr FloatAccessor ArmorMeta_RatingBonus{"ArmorMeta-RatingBonus"};
inline constexpr FloatAccessor HealthMeta_PercentBonus{"HealthMeta-PercentBonus"};
inline constexpr FloatAccessor HeartsMeta_Bonus{"HeartsMeta-Bonus"};
inline constexpr FloatAccessor SpeedMeta_PercentBonus{"SpeedMeta-PercentBonus"};
inline constexpr FloatAccessor ToolCapacityUpgrade_Bonus{"ToolCapacityUpgrade-Bonus"};

}  // namespace AttributesExtensions
}  // namespace GameModel::Attributes
