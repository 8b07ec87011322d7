/*
 * Turns the equipment and the held upgrades into attributes and effects of the player's actor, in
 * two ways. UpdatePlayerEquipment fills a fresh copy of the character's sheet and initialises the
 * actor with it, carrying the timed bonuses across. UpdatePlayerLoadout writes into the sheet of
 * the living actor and has its loadout read it again. Both write the equipment before they apply
 * the upgrades, and both need the level to have a player.
 */
#include "Runtime/GameCommands/Commands/PlayerBuildCommands.h"

#include <string>
#include <vector>

#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::GameCommands::Commands {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::Actors::Actor;
using Utils::StringExtensions::StringUtils::InvalidId;

namespace {

// An empty string stands for a sheet that lists no weapon.
std::string FirstWeaponOf(const Sheet& sheet) {
  const auto& weapons = Loadout_Weapons(sheet)->Values;
  return weapons.empty() ? std::string() : *weapons.begin();
}

/// A bonus picked up in the level, which a rebuild must not take away.
struct RunningBonus {
  std::string id;
  Sheet sheet;
  float applyTime;
};

std::vector<RunningBonus> RunningBonusesOf(const Actor& actor) {
  std::vector<RunningBonus> running;
  for (const auto& [id, effect] : actor.RunningEffects) {
    // An effect also stands under the ids that it inherits; its own id is enough.
    const auto* bonus = dynamic_cast<const Behaviours::TimedBonus*>(effect.get());
    if (bonus && id == bonus->Id()) {
      running.push_back({id, bonus->CustomAttributes, bonus->ApplyTime});
    }
  }
  return running;
}

/// With the time that it had left: slow motion comes back with its speed.
void Resume(Actor& actor, const RunningBonus& bonus) {
  actor.ApplyEffect(HashedText(bonus.id), bonus.sheet);
  if (const auto effect = actor.GetEffectById(HashedText(bonus.id))) {
    // The cast to a reference throws on another type, so this relies on the id having come from a
    // TimedBonus. The time is written after the effect is applied, in place of the one it started
    // with.
    dynamic_cast<Behaviours::TimedBonus&>(*effect).ApplyTime = bonus.applyTime;
  }
}

}  // namespace

void PlayerBuildCommand::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("level", level);
  members.Inject("configs", configs);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("equipment", equipment);
}

// Only the weapons are cleared first; the tools join those already on the sheet. An empty weapon
// slot adds no entry, so with no main weapon the secondary one comes first.
void PlayerBuildCommand::WriteEquipment(const Sheet& sheet) const {
  auto& weapons = Loadout_Weapons(sheet)->Values;
  weapons.Clear();
  for (const std::string& weapon : {equipment->MainWeaponId(), equipment->SecondaryWeaponId()}) {
    if (!InvalidId(weapon)) weapons.Add(weapon);
  }
  for (const auto& [tool, amount] : equipment->Tools()) Loadout_Tools(sheet)->Values.Add(tool);
}

void PlayerBuildCommand::ApplyHeldUpgrades(Actor& actor) const {
  for (const auto& item : player->SessionInventory.Items()) {
    if (item->Amount() <= 0 || !itemsUtils->IsUpgrade(item->ItemId)) continue;
    // The amount held is the upgrade's level: an amount of 3 looks up the sheet of level 3 alone,
    // not those of 1 and 2.
    const Sheet upgrade = configs->Attributes.ValueOr(
        UpgradeUtils::ComposeUpgradeItemId(item->ItemId, item->Amount()));
    if (!upgrade) continue;
    for (const std::string& effect : ActorInfo_Abilities(upgrade)->Values) {
      // Each effect gets its own clone, so that what it changes reaches neither the configs nor
      // another effect of the same upgrade.
      actor.ApplyEffect(effect, upgrade->Clone());
    }
  }
}

void UpdatePlayerEquipment::Execute() {
  // A clone, because the lines below write this player's equipment into it and the configs must
  // stay as they are.
  const Sheet sheet = configs->CloneSheet(player->CharacterId);
  WriteEquipment(sheet);
  // A weapon already chosen stays active; only an invalid choice falls back to the first one
  // equipped.
  if (InvalidId(equipment->ActiveWeapon)) equipment->ActiveWeapon = FirstWeaponOf(sheet);
  Loadout_Weapon(sheet)->Value = equipment->ActiveWeapon;
  ActorInfo_Abilities(sheet)->Values.Add("PlayerControl");
  ActorInfo_Abilities(sheet)->Values.Add("CollectZone");

  Actor& actor = *level->Player();
  const auto bonuses = RunningBonusesOf(actor);
  actor.Init(actor.Id(), player->CharacterId, sheet);
  ApplyHeldUpgrades(actor);
  for (const RunningBonus& bonus : bonuses) Resume(actor, bonus);
}

void UpdatePlayerLoadout::Execute() {
  Actor& actor = *level->Player();
  Behaviours::Loadout& loadout = *actor.GetEffect<Behaviours::Loadout>();
  // Copied before the weapons are updated, which may change what the loadout calls current.
  const std::string inHand = loadout.CurrentWeaponId;

  WriteEquipment(actor.Attributes);
  Loadout_Weapon(actor.Attributes)->Value = FirstWeaponOf(actor.Attributes);
  ApplyHeldUpgrades(actor);
  loadout.UpdateWeapons();
  loadout.UpdateTools();

  // The weapons are fresh copies now. The switch makes the upgrades write into them again, and
  // draws the first if the one in hand is gone.
  loadout.SwitchWeapon(inHand);
}

}  // namespace Runtime::GameCommands::Commands
