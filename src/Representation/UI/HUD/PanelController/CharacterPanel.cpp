#include "Representation/UI/HUD/PanelController/CharacterPanel.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "GameModel/UIModel/UINavigation.h"

using namespace Engine;

namespace Representation::UI::HUD::PanelController {

void PanelElement::Describe(MemberTable& members) {
  members.Field("ActiveForStates", ActiveForStates);
}

void CharacterPanel::ToggleState(PanelStates state) {
  for (const auto& element : TaggedObjects) {
    element->Object().SetActive(std::ranges::count(element->ActiveForStates, state) > 0);
  }
}

void CharacterPanel::Describe(MemberTable& members) { members.Field("TaggedObjects", TaggedObjects); }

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

void CharacterPanelController::Describe(MemberTable& members) {
  members.Inject("UINavigation", navigation);
}

}  // namespace Representation::UI::HUD::PanelController
