/*
 * Reduces the loading screen and the last popup to one HUD state per frame, and has the container
 * toggle its elements when that state changes. The order of the tests sets the priority: loading
 * beats any popup, and popup names are compared only once a popup is known to be open.
 */
#include "Representation/UI/HUD/TopPanelHUD/HUDController.h"

#include <algorithm>
#include <string_view>

#include "Engine/Scene/Scene.h"
#include "GameModel/UIModel/UINavigation.h"

namespace Representation::UI::HUD::TopPanelHUD {

using namespace Engine;

void HUDElement::Describe(MemberTable& members) {
  AnimatedPanel::Describe(members);
  members.Field("activeForStates", ActiveForStates);
}

void HUDContainer::OnLink() { HUDElements = Object().GetComponentsInChildren<HUDElement>(); }

void HUDContainer::ToggleState(TopPanelStates state) {
  for (const auto& element : HUDElements) {
    // The toggles are not waited for, so the elements animate side by side and not one after
    // another.
    element->Toggle(std::ranges::count(element->ActiveForStates, state) > 0).Forget();
  }
}

void HUDController::Describe(MemberTable& members) {
  members.Field("container", container);
  members.Inject("UINavigation", navigation);
}

TopPanelStates HUDController::GetTopPanelState() const {
  using enum TopPanelStates;
  if (navigation->LoadingScreen && navigation->LoadingScreen->Active()) return Loading;
  if (!navigation->AnyPopupOpen()) return InGame;

  const std::string_view top = navigation->LastPopup();
  if (top == "MainScreen") return MainMenu;
  if (top == "WinScreen" || top == "SessionFinishScreen" || top == "GameOverScreen" ||
      top == "LoseScreen") {
    return LevelOver;
  }
  // The popups of a shop zone are part of the level.
  if (top == "NoMoneyItemPopup" || top == "ReplaceToolPopup") return InGame;
  // A popup not named above ends here, so a new one that belongs to the level or to its end must
  // be added to the tests.
  return AnyPopupOpen;
}

void HUDController::OnFrame() {
  const TopPanelStates state = GetTopPanelState();
  // Without this test the toggles would be started again each frame.
  if (state == currentState) return;
  currentState = state;
  container->ToggleState(state);
}

}  // namespace Representation::UI::HUD::TopPanelHUD
