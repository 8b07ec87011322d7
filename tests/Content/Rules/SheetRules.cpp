/*
 * Tests the rows of the entity table against the effects, templates, shops and other sheets that
 * they rely on, and then tests that a player can come across each of them. The constant tables at
 * the top hold the expectations, and an effect or attribute with no entry there has no such demand
 * made of it. CheckSheets takes each sheet alone: its effects in order, its references, and the
 * demands of its type. CheckEverythingIsMet instead walks outward from shops and levels through
 * Encounters, whose methods call each other until nothing new turns up, and reports what the walk
 * did not reach. Findings go into the shared Faults through a Suspect that carries the file and,
 * where there is one, the id.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "Content/Rules/ContentRules.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Loading/SceneFile.h"
#include "GameModel/Actors/BehaviourRegistry.h"
#include "Runtime/Behaviours/UnfinishedEffects.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace ContentRules {
namespace {

using namespace GameModel::Attributes;
using namespace Utils::StringExtensions;
using GameModel::Actors::BehaviourRegistry;
using IdLists = std::map<std::string, std::vector<std::string>>;

constexpr std::string_view SheetsFile = "EntityAttributes.csv";

// The order counts: EffectsIn joins the lists in this order, and StartsAfter is judged by the
// result. An effect in ActorInfo-Abilities therefore counts as started before one in AI-States.
const std::vector<std::string> EffectAttributes{"ActorInfo-Abilities", "WeaponInfo-Abilities",
                                                "ToolInfo-Abilities", "AI-States",
                                                "Attacking-AttackBehaviourId"};

// CheckSheetReferences reports any of these that was read as a plain string.
// Attacking-AttackBehaviourId holds effects too but is left out, so it may be a single string.
const std::vector<std::string> SetAttributes{
    "ActorInfo-Abilities", "WeaponInfo-Abilities", "ToolInfo-Abilities", "AI-States",
    "Loadout-Weapons",     "Loadout-Tools",        "Loadout-Upgrades"};

/// The attributes that name a sheet, and the entity types that it may have.
const IdLists SheetAttributes{{"AI-Id", {"AI"}},
                              {"Loadout-Weapon", {"Weapon"}},
                              {"Loadout-Weapons", {"Weapon"}},
                              {"BonusWeapon-itemId", {"Weapon"}},
                              {"Loadout-Tool", {"Tool"}},
                              {"Loadout-Tools", {"Tool"}},
                              {"BonusTool-itemId", {"Tool"}},
                              {"Loadout-Upgrades", {"Upgrade", "SessionUpgrade"}},
                              {"Shot-ProjectileId", {"Projectile"}},
                              {"Explosion-ExplosionType", {"Effect"}}};

/// The attributes that name templates, and the endings of those.
const IdLists TemplateAttributes{
    {"Shot-ProjectileId", {""}},       {"Explosion-ExplosionType", {"", "SFX"}},
    {"Shot-SoundId", {"SFX"}},         {"Shot-MuzzleFlashId", {"VFX"}},
    {"Projectile-HitEffect", {"VFX"}}, {"Durability-HitEffect", {"VFX", "SFX"}}};

/// What an effect reads of the sheet that lists it, and would otherwise miss in mid-fight.
const IdLists Needs{
    {"ActorInfo", {"ActorInfo-Visibility", "ActorInfo-Affiliation"}},
    {"Durability",
     {"ActorInfo-Visibility", "Durability-Health", "Durability-ArmorAmount",
      "Durability-ArmorRating"}},
    {"Movement", {"Movement-Speed", "Movement-Loudness"}},
    {"Aiming", {"Aiming-Speed"}},
    {"Loadout", {"Loadout-Weapon", "Loadout-Weapons"}},
    {"EnemyAI", {"AI-Id", "ActorInfo-Skin"}},
    {"PlayerAI", {"AI-Id", "ActorInfo-Skin", "Durability-Hearts", "Loadout-Tool", "Loadout-Tools"}},
    {"Projectile",
     {"Projectile-Penetration", "Projectile-Speed", "Projectile-Lifetime", "Projectile-Radius"}},
    {"Rocket", {"Projectile-Penetration", "Projectile-Speed", "Explosion-ExplosionType"}},
    {"Grenade", {"Projectile-Penetration", "Projectile-Speed", "Explosion-ExplosionType"}},
    {"ExplodeOnDeath", {"Explosion-ExplosionType", "Attacking-MinDamage", "Attacking-MaxDamage"}},
    {"HeavyGun", {"HeavyGun-MinMovementMultiplier"}},
    {"Shot",
     {"WeaponInfo-Type", "Attacking-Type", "Attacking-MinDamage", "Attacking-MaxDamage",
      "Attacking-Speed", "Attacking-Range", "Reload-MagCapacity", "Reload-Duration",
      "Shot-ProjectileId", "Shot-ProjectilesPerShot", "Shot-Scatter", "Shot-Penetration",
      "Shot-Loudness", "Shot-SoundId", "Shot-MuzzleFlashId"}}};

/// Effects that must have started before another does.
const IdLists StartsAfter{{"Attacking", {"Loadout"}},
                          {"PlayerAI", {"Loadout", "Aiming"}},
                          {"EnemyAI", {"Aiming"}},
                          {"DroneControl", {"Aiming"}},
                          {"SentryDroneControl", {"Aiming"}}};

/// The effects and sheets that an effect brings in by code, with no table naming them.
const IdLists StartedEffects{{"PlayerAI", {"PlayerControl", "CollectZone", "Revive"}},
                             {"Durability", {"Damage", "Death"}},
                             {"Shot", {"Reload"}},
                             {"HealItem", {"Heal"}},
                             {"ArmorItem", {"ArmorBonus"}},
                             {"QuadDamageItem", {"QuadDamage"}},
                             {"StealthItem", {"StealthBonus"}},
                             {"SlowMoItem", {"LightningReflexes"}}};
// Effect ids and sheet ids are separate: SentryDrone is both, and the effect brings in the sheet
// of the same name. An entry missing here can make CheckEverythingIsMet report a sheet that is in
// use, such as Coin, if nothing else leads to it.
const IdLists UsedSheets{{"Damage", {"Damage"}},         {"BountyOnDeath", {"Coin"}},
                         {"GemDropUpgrade", {"Gem"}},    {"HitReaction", {"LightningReflexes"}},
                         {"ShopZone", {"ShopItemZone"}}, {"UseFragGrenade", {"Grenade"}},
                         {"UseDrone", {"PlayerDrone"}},  {"SentryDrone", {"SentryDrone"}}};

// Asks before it looks up, because at() throws for a key that is not there. No entry gives an
// empty list, so the loops of the callers simply do nothing.
std::vector<std::string> ListedFor(const IdLists& lists, const std::string& key) {
  return lists.contains(key) ? lists.at(key) : std::vector<std::string>();
}

// Contains comes first, so that Create runs only for registered ids. An id can be registered and
// still fail: Melee and EmptyMag are turned down by name, and the rest by making one and seeing
// whether it is an UnimplementedEffect.
bool HasBehaviour(const std::string& effectId) {
  const BehaviourRegistry registry;
  return registry.Contains(effectId) && effectId != "Melee" && effectId != "EmptyMag" &&
         !std::dynamic_pointer_cast<Runtime::Behaviours::UnimplementedEffect>(
             registry.Create(effectId));
}

// Keeps duplicates and the order of the lists, which CheckSheetEffects depends on.
std::vector<std::string> EffectsIn(const Sheet& sheet) {
  std::vector<std::string> effects;
  for (const std::string& attribute : EffectAttributes) {
    std::ranges::copy(IdsIn(sheet, attribute), std::back_inserter(effects));
  }
  return effects;
}

void CheckSheetEffects(const Sheet& sheet, const Suspect& suspect) {
  std::set<std::string> started;
  for (const std::string& effect : EffectsIn(sheet)) {
    suspect.Require(HasBehaviour(effect), "lists {}, which is no working effect", effect);
    for (const std::string& need : ListedFor(Needs, effect)) {
      // The attribute may be in any of the three collections, since Needs does not say which kind
      // it is. Only its presence is tested, not its value.
      suspect.Require(sheet->Floats.Contains(need) || sheet->Strings.Contains(need) ||
                          sheet->Sets.Contains(need),
                      "lacks {}, which {} needs", need, effect);
    }
    for (const std::string& earlier : ListedFor(StartsAfter, effect)) {
      suspect.Require(started.contains(earlier), "must list {} before {}", earlier, effect);
    }
    // Comes after the StartsAfter test, so that only effects further up the list count as earlier.
    // With Loadout, PlayerAI, Aiming, the test of PlayerAI finds Loadout but reports Aiming.
    started.insert(effect);
  }
}

void CheckSheetReferences(const Configs& configs, const Sheet& sheet, const Suspect& suspect) {
  for (const std::string& attribute : SetAttributes) {
    suspect.Require(!sheet->Strings.Contains(attribute), "needs brackets around its {}", attribute);
  }
  for (const auto& [attribute, types] : SheetAttributes) {
    for (const std::string& id : IdsIn(sheet, attribute)) {
      // Any of the listed types will do, though the message names just the first. Loadout-Upgrades
      // also accepts a SessionUpgrade, but a wrong id is reported as no sheet of type Upgrade.
      suspect.Require(std::ranges::count(types, configs.EntityTypes.ValueOr(id)) > 0,
                      "names {} in {}, which is no sheet of type {}", id, attribute, types.front());
    }
  }
  for (const auto& [attribute, endings] : TemplateAttributes) {
    for (const std::string& id : IdsIn(sheet, attribute)) {
      // An empty ending asks for a template with the id itself. An Explosion-ExplosionType of
      // Blast thus needs both Blast and BlastSFX.
      for (const std::string& ending : endings) {
        suspect.Require(HasTemplate(id + ending), "needs the template {}{}", id, ending);
      }
    }
  }
  for (const std::string& shop : IdsIn(sheet, "ShopZone-ShopId")) {
    suspect.Require(configs.Shops.Contains(shop), "sells from {}, which is no shop", shop);
  }
}

void CheckSheetRole(const Configs& configs, const Sheet& sheet, const Suspect& suspect) {
  const std::string type = configs.EntityTypes.At(sheet->Id());
  if (Runs(sheet, "EnemyAI")) {
    // A sheet that gives no loudness counts as silent and passes.
    suspect.Require(Movement_Loudness(sheet).ValueOr(0) <= 0.3F,
                    "is so loud that guards alarm each other");
    suspect.Require(HasTemplate(sheet->Id()), "has no template of its name");
  }
  if (Runs(sheet, "BountyOnDeath")) {
    suspect.Require(configs.EnemyRewards.Contains(sheet->Id()), "has no row in EnemyRewards.csv");
  }
  // A sheet with no AI-Id, or with one that names no sheet, skips this block. CheckSheetReferences
  // deals with the wrong name.
  if (const Sheet profile = configs.Attributes.ValueOr(AI_Id(sheet).ValueOr(""))) {
    for (const std::string& state : IdsIn(profile, "AI-States")) {
      // Comparing the two answers tests both directions: a sheet that runs EnemyAI may have only
      // states that start with Enemy, and any other sheet may have none of them.
      suspect.Require(state.starts_with("Enemy") == Runs(sheet, "EnemyAI"),
                      "has the other side's state {} in its AI profile", state);
    }
  }
  if (type == "LevelElement" && Runs(sheet, "ActorInfo")) {
    // The fallback is 1, so a prop must state a threat level of 0 and cannot just leave it out.
    suspect.Require(ActorInfo_ThreatLevel(sheet).ValueOr(1) == 0, "is a prop, but a threat");
  }
  if (type == "Weapon") {
    // A weapon without this attribute counts as having a magazine of one and passes. A stated 0.5
    // fails the lower bound, and 2.5 fails the comparison with its floor.
    const float magazine = Reload_MagCapacity(sheet).ValueOr(1);
    suspect.Require(magazine >= 1 && magazine == std::floor(magazine), "has no whole magazine");
    suspect.Require(!IdsIn(sheet, "Shot-SoundId").empty(), "has no sound, so no guard hears it");
  }
  if (type == "Upgrade") {
    suspect.Require(!Runs(sheet, "SentryDrone"), "would kill guards behind the main screen");
  }
  if (type.ends_with("Upgrade")) {
    // Takes what stands before the first hyphen. With no hyphen, find gives npos and substr
    // returns the whole id, which then matches no numbered level and is reported.
    const std::string bareId = sheet->Id().substr(0, sheet->Id().find('-'));
    bool numbered = false;
    // If Armor has 3 levels, this tries Armor-1 to Armor-3, so Armor-2 passes and Armor-4 is
    // reported. With 0 levels the loop does not run, and any id fails.
    for (int level = 1; level <= configs.UpgradeLevels.ValueOr(bareId); ++level) {
      numbered = numbered || sheet->Id() == fmt::format("{}-{}", bareId, level);
    }
    suspect.Require(numbered, "is not one of the levels {0}-1 to {0}-n", bareId);
  }
}

/// All that follows from the sheets and shops that a player is shown.
class Encounters {
 public:
  // Keeps a reference, so the configs must outlive this object.
  explicit Encounters(const Configs& configs) : configs(configs) {}

  // Follows a sheet to its effects, to the sheets that it names and to its shops. The id is noted
  // before any of that, so sheets that name each other in a circle end the walk instead of
  // recursing forever. An id without a sheet is passed over and not noted.
  void MeetSheet(const std::string& id) {
    const Sheet sheet = configs.Attributes.ValueOr(id);
    if (!sheet || !Sheets.insert(id).second) return;
    for (const std::string& effect : EffectsIn(sheet)) MeetEffect(effect);
    for (const auto& [attribute, types] : SheetAttributes) {
      for (const std::string& named : IdsIn(sheet, attribute)) MeetSheet(named);
    }
    for (const std::string& shop : IdsIn(sheet, "ShopZone-ShopId")) MeetShop(shop);
  }

  // Needs no record of shops visited, because MeetSheet leads to a shop only on the first visit to
  // a sheet. The shop is held in the loop's own declaration so that its entries stay alive while
  // they are walked.
  void MeetShop(const std::string& id) {
    for (const auto shop = configs.Shops.ValueOr(id, GameModel::ShopData::Shop());
         const auto& [item, entry] : shop.Entries) {
      MeetSheet(item);
      // Shops sell an upgrade by its bare id, while its sheets carry a level. An item Armor with 2
      // levels leads to Armor, Armor-1 and Armor-2, and those without a sheet drop out in
      // MeetSheet.
      for (int level = 1; level <= configs.UpgradeLevels.ValueOr(item); ++level) {
        MeetSheet(fmt::format("{}-{}", item, level));
      }
    }
  }

  // Both sets are the result of the walk and also its marks of where it has been, so they must
  // start empty and be read only when the walk is over.
  std::set<std::string> Sheets;
  std::set<std::string> Effects;

 private:
  // Adds what the sheet's lists cannot show: PlayerAI leads to Revive, and BountyOnDeath to the
  // sheet Coin.
  void MeetEffect(const std::string& id) {
    if (!Effects.insert(id).second) return;
    for (const std::string& effect : ListedFor(StartedEffects, id)) MeetEffect(effect);
    for (const std::string& sheet : ListedFor(UsedSheets, id)) MeetSheet(sheet);
  }

  const Configs& configs;
};

}  // namespace

void CheckSheets(const Configs& configs, Faults& faults) {
  for (const auto& [id, sheet] : configs.Attributes) {
    const Suspect suspect(faults, SheetsFile, id);
    CheckSheetEffects(sheet, suspect);
    CheckSheetReferences(configs, sheet, suspect);
    CheckSheetRole(configs, sheet, suspect);
  }

  // The first of two rows wins without a word, so a change to the second would go unnoticed.
  std::set<std::string> rows;
  const std::string table = Engine::Resources::LoadText("tables", "EntityAttributes");
  // Works on the raw text, as a repeated row can no longer be seen in the loaded sheets. Id and
  // attribute together form the key, so the rows A,x,1 and A,x,2 clash even though their values
  // differ. Lines with fewer than two cells, such as blank ones, are skipped.
  for (const std::string_view line : StringUtils::Split(table, '\n')) {
    const auto cells = StringUtils::Split(line, ',');
    if (cells.size() < 2) continue;
    Suspect(faults, SheetsFile, cells[0])
        .Require(rows.insert(fmt::format("{},{}", cells[0], cells[1])).second, "has {} twice",
                 cells[1]);
  }
}

void CheckEverythingIsMet(const Configs& configs, Faults& faults) {
  Encounters met(configs);
  // The shops where the walk starts. Any other shop counts only if a sheet that is met names it in
  // ShopZone-ShopId.
  for (const char* shop :
       {"Characters", "MetaUpgrades", "Weapons", "SessionUpgradesT1", "SessionUpgradesT2"}) {
    met.MeetShop(shop);
  }
  for (const std::string& level : LevelIds(configs)) {
    Suspect(faults, level + ".yaml").Try([&] {
      const Engine::Blueprint scene = Engine::ReadSceneFile(level);
      for (const auto* object : ObjectsOf(scene)) {
        if (!ComponentOf(*object, "ActorRegistryComponent")) continue;
        // A copy in a level has the name of its sheet plus suffixes. The numeric one comes off
        // first, so in a name with both it has to stand last.
        met.MeetSheet(
            StringUtils::RemoveBracketSuffix(StringUtils::RemoveNumericSuffix(object->Name)));
      }
    });
  }

  // Must wait until all shops and levels have been walked, or sheets that a later level holds
  // would be reported.
  for (const auto& [id, sheet] : configs.Attributes) {
    Suspect(faults, SheetsFile, id).Require(met.Sheets.contains(id), "is in no level and no shop");
  }
  for (const std::string& effect : BehaviourRegistry().Ids()) {
    Suspect(faults, SheetsFile)
        .Require(met.Effects.contains(effect) || !HasBehaviour(effect),
                 "nothing that a player can meet uses the effect {}", effect);
  }
}

}  // namespace ContentRules
