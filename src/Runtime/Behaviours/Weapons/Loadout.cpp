/*
 * Keeps the actor's own copies of the sheets it carries and lets abilities follow the weapon in
 * hand and the tool in use. What to remove is read from the sheet being put away, so its abilities
 * must go before the id changes or the map loses that sheet. The choice is also written to the
 * actor's attributes, and listeners hear of it by event only after the new abilities have been
 * applied.
 */
#include "Runtime/Behaviours/Weapons/Loadout.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Core/Log.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using namespace Utils::StringExtensions;

void Loadout::OnApply() {
  // Both maps must be filled before the switches, which return early when theirs is empty.
  UpdateWeapons();
  UpdateTools();
  SwitchWeapon(Loadout_Weapon(Attributes())->Value);
  SwitchTool("");
}

void Loadout::OnRemove() {
  PutWeaponAway();
  PutToolAway();
}

void Loadout::UpdateWeapons() {
  const SetHandle ids = Loadout_Weapons(Attributes());
  Sheets fresh = CopySheets(ids);
  // The old map must still be in place here, because its sheet lists the abilities to remove. A
  // weapon that stays keeps its abilities running while its sheet is exchanged.
  if (!fresh.Contains(CurrentWeaponId)) PutWeaponAway();
  Weapons = std::move(fresh);
}

void Loadout::UpdateTools() {
  const SetHandle ids = Loadout_Tools(Attributes());
  Sheets fresh = ids ? CopySheets(ids) : Sheets();
  // This comes before the new map is stored: if that one were empty, SwitchTool would return early
  // and the tool's abilities would stay on the actor.
  if (ActiveTool() && !fresh.Contains(ActiveToolId)) SwitchTool("");
  Tools = std::move(fresh);
}

void Loadout::SwitchWeapon(std::string weaponId) {
  if (Weapons.empty()) {
    Engine::Log::Warning("NO WEAPONS IN LOADOUT actor: " + Actor->Id());
    return;
  }
  // Even the weapon already in hand is put away and taken up again, so its abilities are removed
  // and applied afresh.
  PutWeaponAway();
  CurrentWeaponId = Weapons.Contains(weaponId) ? std::move(weaponId) : Weapons.begin()->first;
  ApplyAbilities(WeaponInfo_Abilities(CurrentWeapon()));
  Loadout_Weapon(Attributes())->Value = CurrentWeaponId;
  OnWeaponSwitched.Raise();
}

void Loadout::SwitchTool(std::string toolId) {
  if (Tools.empty()) return;
  // Choosing the tool already in use skips the removal, but its abilities are still applied again
  // and the event is raised.
  if (toolId != ActiveToolId) {
    PutToolAway();
    ActiveToolId = StringUtils::InvalidId(toolId) ? "None" : std::move(toolId);
    Loadout_Tool(Attributes())->Value = ActiveToolId;
  }
  if (const Sheet tool = ActiveTool()) {
    if (const SetHandle abilities = ToolInfo_Abilities(tool)) ApplyAbilities(abilities);
    OnToolActivated.Raise();
  }
}

std::string Loadout::ToString() const {
  std::string text = Id() + "\nAvailable Weapons:\n";
  for (const auto& [id, sheet] : Weapons) text += fmt::format("\t-{}\n", id);
  text += fmt::format("\n\n---------Current Weapon: {0}---------\n",
                      Loadout_Weapon(Attributes()).ValueOr(""));
  const Sheet weapon = CurrentWeapon();
  return weapon ? text + StringUtils::PrependToEachLine(weapon->ToString(), "\t") : text;
}

Loadout::Sheets Loadout::CopySheets(const SetHandle& ids) const {
  Sheets copies;
  for (const std::string& id : ids->Values) {
    if (!StringUtils::InvalidId(id)) copies.Set(id, configs->CloneSheet(id))->Owner = Actor->Id();
  }
  return copies;
}

void Loadout::ApplyAbilities(const SetHandle& abilities) const {
  for (const std::string& id : abilities->Values) Actor->ApplyEffect(id);
}

void Loadout::RemoveAbilities(const SetHandle& abilities) const {
  if (!abilities) return;
  for (const std::string& id : abilities->Values) Actor->RemoveEffect(id);
}

void Loadout::PutWeaponAway() const {
  if (const Sheet weapon = CurrentWeapon()) RemoveAbilities(WeaponInfo_Abilities(weapon));
}

void Loadout::PutToolAway() const {
  if (const Sheet tool = ActiveTool()) RemoveAbilities(ToolInfo_Abilities(tool));
}

Sheet WeaponOf(const GameModel::Actors::Actor& actor) {
  const auto loadout = actor.GetEffect<Loadout>();
  return loadout ? loadout->CurrentWeapon() : nullptr;
}

bool IsAutomatic(const Sheet& weapon) { return Attacking_Type(weapon).ValueOr("") == "Auto"; }

}  // namespace Runtime::Behaviours
