/*
 * Turns tagged objects on or off depending on whether a popup is open. The controller works out
 * the state each frame and hands it to the panel only when it differs from the last one. The
 * remembered state starts as `None`, which the query does not return, so the first frame applies a
 * state to the objects.
 */
#include "Representation/UI/HUD/PanelController/CharacterPanel.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "GameModel/UIModel/UINavigation.h"

namespace Representation::UI::HUD::PanelController {

using namespace Engine;

void PanelElement::Describe(MemberTable& members) {
  members.Field("activeForStates", ActiveForStates);
}

void CharacterPanel::Describe(MemberTable& members) {
  members.Field("taggedObjects", TaggedObjects);
}

void CharacterPanel::ToggleState(PanelStates state) {
  for (const auto& element : TaggedObjects) {
    // An element with an empty list is off in both states; listing a state twice changes nothing.
    element->Object().SetActive(std::ranges::count(element->ActiveForStates, state) > 0);
  }
}

void CharacterPanelController::Describe(MemberTable& members) {
  members.Inject("UINavigation", navigation);
}

PanelStates CharacterPanelController::GetInputPanelState() const {
  return navigation->AnyPopupOpen() ? PanelStates::InMenu : PanelStates::InGame;
}

void CharacterPanelController::OnLink() {
  characterPanel = Object().RequireComponent<CharacterPanel>();
}

void CharacterPanelController::OnFrame() {
  const PanelStates state = GetInputPanelState();
  if (state == currentState) return;
  currentState = state;
  characterPanel->ToggleState(state);
}

}  // namespace Representation::UI::HUD::PanelController
