/*
 * Spells out, as compile-time texts, the table names, column names and ids that the tables and the
 * code must agree on. The structs have no state and no methods; they serve as scopes, so that a
 * word such as AI can be a table, an entity type and a behaviour without a clash. Static constexpr
 * members are implicitly inline, so many sources can include them and share one definition. The
 * views point at string literals, which live as long as the program. Nothing here checks a cell
 * against these lists.
 */
#pragma once

#include <string_view>

// The vocabulary of the designers' tables. Not every word of it is in the shipped ones.
namespace GameModel::GameConfigs::DTO::Constants {

// clang-format off
struct DBTableConstants {
  // ResourceConfigsLoader::LoadTables passes names from this list to the reader, so the text
  // decides which table is asked for. Configs repeats several of them as plain strings in the
  // labels of its Table members, such as "LevelGeneration" and "Shops"; a renamed table has to be
  // changed in both places.
  static constexpr std::string_view
    AI{"AI"}, Affiliations{"Affiliations"}, Attributes{"Attributes"}, Characters{"Characters"},
    Effects{"Effects"}, EnemyRewards{"EnemyRewards"}, EntityAttributes{"EntityAttributes"},
    Inventories{"Inventories"}, Items{"Items"}, ItemsUnlock{"ItemsUnlock"},
    LevelElements{"LevelElements"}, LevelGeneration{"LevelGeneration"}, LevelInfo{"LevelInfo"},
    Levels{"Levels"}, Localization{"Localization"}, Players{"Players"},
    ShopItemDescription{"ShopItemDescription"}, Shops{"Shops"},
    TransactionPrices{"TransactionPrices"}, TransactionRewards{"TransactionRewards"},
    Transactions{"Transactions"}, Upgrades{"Upgrades"}, Weapons{"Weapons"};
};

// The texts begin with a small letter, while the record fields and the names handed to
// Origin.Require begin with a capital: "levelIds" here, "LevelIds" there. The two spellings are
// not the same string and cannot be swapped in a comparison.
struct DBColumnConstants {
  // LocalizationKey is the one that the loader looks up itself, because translations are read as
  // raw cells and not as a record with named fields.
  static constexpr std::string_view
    Id{"id"}, AttributeId{"attributeId"}, Value{"value"}, EntityType{"entityType"},
    ShopId{"shopId"}, ShopItemName{"shopItemName"}, ItemPriority{"itemPriority"},
    TransactionId{"transactionId"}, ItemType{"itemType"}, LevelNumber{"levelNumber"},
    LevelIds{"levelIds"}, CoinRewardAmount{"coinRewardAmount"}, StageType{"stageType"},
    GemRewardAmount{"gemRewardAmount"}, ItemId{"itemId"}, Amount{"amount"}, Inventory{"inventory"},
    InventoryId{"inventoryId"}, ItemAmount{"itemAmount"}, CharacterId{"characterId"},
    CoinReward{"coinReward"}, PlayerId{"playerId"}, WeaponIds{"weaponIds"}, ToolIds{"toolIds"},
    CurrentLevel{"currentLevel"}, AttributesToDisplay{"attributesToDisplay"},
    DescriptionKey{"descriptionKey"}, LevelId{"levelId"}, LevelType{"levelType"},
    UnlockItem{"unlockItem"}, RequiredItem{"requiredItem"}, RequiredCount{"requiredCount"},
    LocalizationKey{"localizationKey"};
};

// Ids of characters, where each member has the same spelling as its text. An id of this kind is
// what a CharacterId cell of the Players or EnemyRewards table holds.
struct CharacterConstants {
  static constexpr std::string_view
    Commando{"Commando"}, Outlaw{"Outlaw"}, Sheriff{"Sheriff"}, Turret{"Turret"},
    Engineer{"Engineer"}, AssaultGunner{"AssaultGunner"}, Ninja{"Ninja"}, Grenadier{"Grenadier"},
    Shotgunner{"Shotgunner"}, NinjaGunner{"NinjaGunner"}, Minigunner{"Minigunner"},
    PistolGunner{"PistolGunner"}, SpecOps{"SpecOps"}, BarrierGunner{"BarrierGunner"};
};

// Ids of weapons. They return as the second half of upgrade ids, so "Katana" here belongs with
// "LevelUp-Katana" below, and a new spelling must be carried over to both.
struct WeaponConstants {
  static constexpr std::string_view
    Minigun{"Minigun"}, Shotgun{"Shotgun"}, Katana{"Katana"}, GrenadeLauncher{"GrenadeLauncher"},
    Pistol{"Pistol"}, AssaultRifle{"AssaultRifle"}, Magnum{"Magnum"};
};

// A C++ name cannot hold a hyphen, so the member drops it and the text keeps it: LevelUpPistol is
// "LevelUp-Pistol". Always compare with the text. What follows the hyphen is a weapon or a
// character, though "Biker" is not among the CharacterConstants.
struct UpgradeConstants {
  static constexpr std::string_view
    LevelUpMinigun{"LevelUp-Minigun"}, LevelUpGrenadeLauncher{"LevelUp-GrenadeLauncher"},
    LevelUpCommando{"LevelUp-Commando"}, LevelUpNinja{"LevelUp-Ninja"},
    LevelUpShotgun{"LevelUp-Shotgun"}, LevelUpSheriff{"LevelUp-Sheriff"},
    LevelUpPistol{"LevelUp-Pistol"}, LevelUpMagnum{"LevelUp-Magnum"},
    LevelUpSpecOps{"LevelUp-SpecOps"}, LevelUpAssaultRifle{"LevelUp-AssaultRifle"},
    LevelUpEngineer{"LevelUp-Engineer"}, LevelUpBiker{"LevelUp-Biker"},
    LevelUpKatana{"LevelUp-Katana"};
};

// Ids of effects. They are whole words to be matched exactly: "GrenadeShot" and "GrenadeExplosion"
// are two separate ids, not variants of a common one.
struct EffectConstants {
  static constexpr std::string_view
    Bullet{"Bullet"}, Damage{"Damage"}, GrenadeExplosion{"GrenadeExplosion"},
    GrenadeShot{"GrenadeShot"};
};

// The prefix and the number are part of the id. "BonusShotgun" is not equal to the weapon id
// "Shotgun", and "BonusCoins50" and "BonusCoins100" are two unrelated keys. "ArmorBonus" is also
// the text of a behaviour id, so the text alone does not tell which of the two is meant.
struct LevelElementConstants {
  static constexpr std::string_view
    Bush{"Bush"}, BonusAssaultRifle{"BonusAssaultRifle"}, Glass{"Glass"},
    BonusShotgun{"BonusShotgun"}, Default{"Default"}, BonusCoins50{"BonusCoins50"},
    BonusMinigun{"BonusMinigun"}, AmmoSupply{"AmmoSupply"}, ExplosiveBarrel{"ExplosiveBarrel"},
    BonusCoins100{"BonusCoins100"}, SmallHeal{"SmallHeal"}, ArmorBonus{"ArmorBonus"};
};

namespace Columns {

// The words for the side that something is on. Unknown is a word of its own here, distinct from an
// empty cell.
struct AffiliationIdConstants {
  static constexpr std::string_view
    Player{"Player"}, Enemy{"Enemy"}, Neutral{"Neutral"}, Unknown{"Unknown"};
};

// Words of the kind that Configs::EntityTypes holds by entity id. EntityTypesOf copies the cell as
// it stands, so a misspelt type still loads and then simply equals none of these.
struct EntityTypeConstants {
  static constexpr std::string_view
    AI{"AI"}, Character{"Character"}, Effect{"Effect"}, LevelElement{"LevelElement"},
    Projectile{"Projectile"}, SessionUpgrade{"SessionUpgrade"}, Tool{"Tool"}, Upgrade{"Upgrade"},
    Weapon{"Weapon"};
};

// A Players row names its inventory by such an id. If the Inventories table has no row with that
// id, grouping the players fails.
struct InventoryIdConstants {
  static constexpr std::string_view
    StarterInventory{"StarterInventory"};
};

// Configs::StarterPlayer looks for this same text, written there as a literal. If the id in the
// table and that literal drift apart, the result is a blank player and not an error.
struct PlayerIdConstants {
  static constexpr std::string_view
    StarterPlayer{"StarterPlayer"};
};

// Keys of Configs::Shops. A shop comes into being there when the first row with its ShopId is
// grouped, so an id without rows has no entry. The tier at the end is part of the key: "WeaponsT1"
// and "WeaponsT2" are separate shops.
struct ShopIdConstants {
  static constexpr std::string_view
    Characters{"Characters"}, Tools{"Tools"}, WeaponsT1{"WeaponsT1"}, WeaponsT2{"WeaponsT2"},
    WeaponsT3{"WeaponsT3"}, WeaponsT4{"WeaponsT4"}, SessionUpgradesT1{"SessionUpgradesT1"},
    SessionUpgradesT2{"SessionUpgradesT2"}, MetaUpgrades{"MetaUpgrades"};
};

// Each of these is the part before the hyphen in one or more of the property ids below: "Shot" and
// "Scatter" make "Shot-Scatter". Renaming a behaviour therefore means renaming its properties too.
struct BehaviourIdConstants {
  static constexpr std::string_view
    AI{"AI"}, ActorInfo{"ActorInfo"}, Aiming{"Aiming"}, Attacking{"Attacking"},
    BikerSpeed{"BikerSpeed"}, BonusWeapon{"BonusWeapon"}, Durability{"Durability"},
    ExplodeOnDeath{"ExplodeOnDeath"}, FastHands{"FastHands"}, GrantItem{"GrantItem"}, Heal{"Heal"},
    HealItem{"HealItem"}, HideInBox{"HideInBox"}, Loadout{"Loadout"}, MeleeAttack{"MeleeAttack"},
    Movement{"Movement"}, Reload{"Reload"}, Rocket{"Rocket"}, Shot{"Shot"},
    SpecialTraining{"SpecialTraining"}, WeaponInfo{"WeaponInfo"}, Explosion{"Explosion"},
    Hideout{"Hideout"}, Projectile{"Projectile"}, Grenade{"Grenade"}, HeavyGun{"HeavyGun"},
    ArmorBonus{"ArmorBonus"};
};

// Full attribute ids, as behaviour, hyphen and property; the member name leaves the hyphen out.
// When looking for the properties of one behaviour, include the hyphen in the prefix, since "Heal"
// alone also matches "HealItem-TargetAffiliation".
struct PropertyIdConstants {
  // Case counts: "GrantItem-itemId" and "BonusWeapon-itemId" have a small i after the hyphen, and
  // their member names keep it. The list does not fix whether a property is a number, a set or a
  // text; AddToSheet decides that from each value.
  static constexpr std::string_view
    AIAttackAngleThreshold{"AI-AttackAngleThreshold"}, AIAttackDelay{"AI-AttackDelay"},
    AIAttackDuration{"AI-AttackDuration"}, AIBarrierModifier{"AI-BarrierModifier"},
    AIHearingDistance{"AI-HearingDistance"}, AIId{"AI-Id"}, AIStates{"AI-States"},
    AIVisionAngle{"AI-VisionAngle"}, AIVisionDistance{"AI-VisionDistance"},
    AIHearingSharpness{"AI-HearingSharpness"}, AIVisionSharpness{"AI-VisionSharpness"},
    AIAlertFadeRate{"AI-AlertFadeRate"}, AIHitAlert{"AI-HitAlert"},
    ActorInfoAbilities{"ActorInfo-Abilities"}, ActorInfoAffiliation{"ActorInfo-Affiliation"},
    ActorInfoSkin{"ActorInfo-Skin"}, ActorInfoVisibility{"ActorInfo-Visibility"},
    AimingSpeed{"Aiming-Speed"}, AttackingAmmunitionId{"Attacking-AmmunitionId"},
    AttackingAttackBehaviourId{"Attacking-AttackBehaviourId"},
    AttackingMaxDamage{"Attacking-MaxDamage"}, AttackingMinDamage{"Attacking-MinDamage"},
    AttackingMovementModifier{"Attacking-MovementModifier"}, AttackingRange{"Attacking-Range"},
    AttackingSpeed{"Attacking-Speed"}, AttackingType{"Attacking-Type"},
    BikerSpeedModifier{"BikerSpeed-Modifier"}, BonusWeaponAmmoAmount{"BonusWeapon-AmmoAmount"},
    BonusWeaponUpgradeLvl{"BonusWeapon-UpgradeLvl"}, BonusWeaponitemId{"BonusWeapon-itemId"},
    DurabilityArmorAmount{"Durability-ArmorAmount"},
    DurabilityArmorRating{"Durability-ArmorRating"}, DurabilityHealth{"Durability-Health"},
    DurabilityHitEffect{"Durability-HitEffect"}, ExplodeOnDeathDamage{"ExplodeOnDeath-Damage"},
    ExplodeOnDeathExplosionType{"ExplodeOnDeath-ExplosionType"},
    FastHandsReloadMultiplier{"FastHands-ReloadMultiplier"},
    FastHandsNonAutoMultiplier{"FastHands-NonAutoMultiplier"}, GrantItemAmount{"GrantItem-Amount"},
    GrantItemitemId{"GrantItem-itemId"}, HealHealAmount{"Heal-HealAmount"},
    HealItemTargetAffiliation{"HealItem-TargetAffiliation"},
    HideInBoxHideTime{"HideInBox-HideTime"}, HideInBoxRevealTime{"HideInBox-RevealTime"},
    LoadoutGrenades{"Loadout-Grenades"}, LoadoutMachinegunRounds{"Loadout-MachinegunRounds"},
    LoadoutPistolRounds{"Loadout-PistolRounds"}, LoadoutRevolverRounds{"Loadout-RevolverRounds"},
    LoadoutRifleRounds{"Loadout-RifleRounds"}, LoadoutShotgunRounds{"Loadout-ShotgunRounds"},
    LoadoutUpgrades{"Loadout-Upgrades"}, LoadoutWeapon{"Loadout-Weapon"},
    LoadoutWeapons{"Loadout-Weapons"}, MeleeAttackLoudness{"MeleeAttack-Loudness"},
    MovementLoudness{"Movement-Loudness"}, MovementSpeed{"Movement-Speed"},
    ReloadDuration{"Reload-Duration"}, ReloadMagCapacity{"Reload-MagCapacity"},
    RocketDamage{"Rocket-Damage"}, RocketExplosionType{"Rocket-ExplosionType"},
    ShotLoudness{"Shot-Loudness"}, ShotProjectileId{"Shot-ProjectileId"},
    ShotProjectilesPerShot{"Shot-ProjectilesPerShot"}, ShotScatter{"Shot-Scatter"},
    SpecialTrainingModifier{"SpecialTraining-Modifier"},
    WeaponInfoAbilities{"WeaponInfo-Abilities"}, WeaponInfoType{"WeaponInfo-Type"},
    ExplosionExplosionType{"Explosion-ExplosionType"}, ExplosionLifetime{"Explosion-Lifetime"},
    ExplosionRadius{"Explosion-Radius"}, ExplosionSound{"Explosion-Sound"},
    ExplosionShredding{"Explosion-Shredding"},
    HideoutVisibilityPenalty{"Hideout-VisibilityPenalty"},
    ProjectileLifetime{"Projectile-Lifetime"}, ProjectileSpeed{"Projectile-Speed"},
    ProjectileHitEffect{"Projectile-HitEffect"},
    GrenadeDirectHitModifier{"Grenade-DirectHitModifier"},
    HeavyGunMaxMovementMultiplier{"HeavyGun-MaxMovementMultiplier"},
    HeavyGunMinMovementMultiplier{"HeavyGun-MinMovementMultiplier"},
    ArmorBonusArmorAmount{"ArmorBonus-ArmorAmount"},
    ArmorBonusArmorRating{"ArmorBonus-ArmorRating"};
};

}  // namespace Columns
// clang-format on

}  // namespace GameModel::GameConfigs::DTO::Constants
