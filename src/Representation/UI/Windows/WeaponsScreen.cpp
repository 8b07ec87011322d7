#include "Representation/UI/Windows/WeaponsScreen.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"

namespace Representation::UI::Windows::Weapon {

using namespace Engine;

void WeaponsScreen::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("wayBack", wayBack);
  members.Inject("player", player);
  members.Inject("runKitUtils", runKitUtils);
}

void WeaponsScreen::OfferWayBack() {
  ShowWayBack(!runKitUtils->Carried());
  bought = player->SessionInventory.ItemAmountChanged.Subscribe(
      [this](const auto& /*item*/) { ShowWayBack(false); });
}

void WeaponsScreen::OnEnable() {
  Popup::OnEnable();
  ShowWayBack(false);
}

void WeaponsScreen::OnDisable() {
  Popup::OnDisable();
  bought.Clear();
}

void WeaponsScreen::ShowWayBack(bool shown) {
  if (wayBack) wayBack->SetActive(shown);
}

}  // namespace Representation::UI::Windows::Weapon
