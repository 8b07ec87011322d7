/*
 * Matches what is seen to the actor's state by asking every frame rather than listening for
 * changes. `OnWake` files the skins by name and hides them; `OnFrame` picks one and moves the
 * shoot point; `HeldWeaponView` relies on `IsArmed` to know whether that skin holds a weapon.
 */
#include "Representation/Gameplay/Actors/ActorRepresentation.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/Gameplay/Actors/Skins.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Representation::Gameplay {

using namespace Engine;

void ActorRepresentation::OnWake() {
  for (const auto& skin : Object().GetComponentsInChildren<CharacterSkin>()) {
    if (!skinSet.TryAdd(skin->Name(), skin)) {
      throw std::invalid_argument("Duplicate key: two skins are named '" + skin->Name() + "'");
    }
    skin->Object().SetActive(false);
  }
}

bool ActorRepresentation::IsArmed() const { return currentSkin && currentSkin->WeaponSkin; }

void ActorRepresentation::OnFrame() {
  if (actor->Attributes) ShowNamedSkin();
  if (!IsArmed()) return;
  const Transform& muzzle = *currentSkin->WeaponSkin->ShootPoint;
  actor->ShootPoint->SetPose(muzzle.Position(), muzzle.Rotation());
}

void ActorRepresentation::ShowNamedSkin() {
  const auto* skin =
      skinSet.Find(GameModel::Attributes::ActorInfo_Skin(actor->Attributes).ValueOr(""));
  // The old skin is hidden only once its successor is found, so an unknown name leaves no gap.
  if (!skin || *skin == currentSkin) return;
  (*skin)->Object().SetActive(true);
  if (currentSkin) currentSkin->Object().SetActive(false);
  currentSkin = *skin;
}

void HeldWeaponView::OnLink() {
  ActorView::OnLink();
  representation = Object().GetComponentInParent<ActorRepresentation>();
}

void HeldWeaponView::OnLateFrame() {
  // Without a loadout `holds` is false, which also keeps the comparison below from reading an
  // empty ref.
  const auto loadout = actor->GetEffect<Runtime::Behaviours::Loadout>();
  const bool holds = loadout && representation->IsArmed();
  for (const auto& weapon : Object().Children()) {
    weapon->SetActive(holds && weapon->Name() == loadout->CurrentWeaponId);
  }
}

}  // namespace Representation::Gameplay
