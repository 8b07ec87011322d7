/*
 * Shows an actor's weapons, the rounds in each and the progress of a reload. On each frame
 * WeaponsPanel finds the actor's loadout and passes a weapon and the actor to its buttons; each
 * WeaponUI then draws itself from those two, and a click on it goes back to the loadout as a
 * switch of weapon. ReloadTime shows the same progress for the player alone.
 */
#include "Representation/UI/HUD/BulletsPanelHUD/WeaponsPanel.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Game/GameData.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Representation/ShowNumber.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Reload.h"

using namespace Engine;
using GameModel::Actors::Actor;

namespace Representation::UI::HUD::BulletsPanelHUD {
namespace {

// Gives 0 both without an actor and without a reload under way, so callers can pass the result
// straight to a slider.
float ReloadProgressOf(const Ref<Actor>& actor) {
  const auto reload = actor ? actor->GetEffect<Runtime::Behaviours::Reload>() : nullptr;
  return reload ? reload->Progress() : 0;
}

}  // namespace

void WeaponUI::Describe(MemberTable& members) {
  members.Field("magCapacityLabel", magCapacityLabel);
  members.Field("reloadPanel", reloadPanel);
  members.Field("animator", animator);
  members.Field("weaponIcon", weaponIcon);
  members.Field("button", button);
  members.Field("atlas", atlas);
  members.Field("reloadSlider", reloadSlider);
}

bool WeaponUI::Selected() const {
  const auto loadout = LoadoutOf(Actor);
  return loadout && Weapon && loadout->CurrentWeaponId == Weapon->Id();
}

void WeaponUI::SwitchWeapon() {
  // A click on a button that has no weapon or no loadout yet does nothing.
  if (const auto loadout = LoadoutOf(Actor); loadout && Weapon) loadout->SwitchWeapon(Weapon->Id());
}

void WeaponUI::OnEnable() {
  // Made on enabling and cleared on disabling, so a hidden button does not switch weapons and one
  // shown again reacts once to each click.
  click = button->OnClick.Subscribe([this] { SwitchWeapon(); });
}

void WeaponUI::OnFrame() {
  // Both are filled in by the panel, so a button without a weapon leaves its display as it is.
  if (!Weapon || !Actor) return;
  const bool selected = Selected();
  animator->SetBool("Selected", selected);
  // The reload belongs to the actor and not to a weapon; without this test each button would show
  // the progress of the one in hand.
  reloadSlider->SetValue(selected ? ReloadProgressOf(Actor) : 0);
  if (atlas) weaponIcon->SetSprite(atlas.GetSprite(Weapon->Id()));

  const auto rounds = GameModel::Attributes::Reload_MagCapacity(Weapon);
  // A weapon without this attribute has no rounds to run out of: the panel stays hidden and the
  // label reads "---".
  reloadPanel->SetActive(rounds && rounds->Value() <= 0);
  if (rounds) {
    ShowNumber(*magCapacityLabel, RoundToInt(std::round(rounds->Value())));
  } else {
    magCapacityLabel->SetText("---");
  }
}

void WeaponsPanel::Describe(MemberTable& members) {
  members.Field("targetActorId", TargetActorId);
  members.Field("label", label);
  members.Field("animator", animator);
  members.Inject("gameData", gameData);
  members.Inject("localization", localization);
}

Ref<Actor> WeaponsPanel::Target() const { return FindActor(gameData->Level, TargetActorId); }

void WeaponsPanel::OnLink() { weapons = Object().GetComponentsInChildren<WeaponUI>(); }

void WeaponsPanel::OnFrame() {
  const auto loadout = Loadout();
  if (!loadout) return;
  // The trigger and the translation are wanted only when the weapon changes. The starting value
  // "None" makes the first weapon count as a change too.
  if (currentWeaponId != loadout->CurrentWeaponId) {
    animator->SetTrigger("Active");
    currentWeaponId = loadout->CurrentWeaponId;
    label->SetText(localization->GetTranslation(currentWeaponId));
  }

  // Done on each frame, outside the check above, because the weapons carried can change while the
  // one in hand stays the same.
  FillSlots(weapons, loadout->Weapons, [&](WeaponUI& button, const auto& carried) {
    button.Weapon = carried.second;
    button.Actor = loadout->Actor;
  });
}

void ReloadTime::Describe(MemberTable& members) {
  members.Field("slider", Slider);
  members.Inject("gameData", gameData);
}

void ReloadTime::OnFrame() { Slider->SetValue(ReloadProgressOf(gameData->Level.Player())); }

}  // namespace Representation::UI::HUD::BulletsPanelHUD
