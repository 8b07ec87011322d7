/*
 * Hides the way back each time the screen is enabled, so an offer lasts only until the next
 * enabling and has to be made after it.
 */
#include "Representation/UI/Windows/WeaponsScreen.h"

#include "Engine/Scene/Scene.h"

namespace Representation::UI::Windows::Weapon {

using namespace Engine;

void WeaponsScreen::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("wayBack", wayBack);
}

void WeaponsScreen::OfferWayBack() { ShowWayBack(true); }

void WeaponsScreen::OnEnable() {
  Popup::OnEnable();
  ShowWayBack(false);
}

void WeaponsScreen::ShowWayBack(bool shown) {
  if (wayBack) wayBack->SetActive(shown);
}

}  // namespace Representation::UI::Windows::Weapon
