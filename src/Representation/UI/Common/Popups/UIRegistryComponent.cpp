/*
 * Collects the popups below its object when it is linked, and passes them to the navigation when
 * RegisterPopups is called. Each is registered under its object's name, which is how it is later
 * opened.
 */
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "GameModel/UIModel/LoadingScreen.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/UI/Common/Popups/Popup.h"

namespace Representation::UI::Common {

void UIRegistryComponent::Describe(Engine::MemberTable& members) {
  members.Field("loadingScreen", loadingScreen);
  members.Inject("navigation", navigation);
}

void UIRegistryComponent::OnLink() {
  // The lookup gives one component of the type, so a second one on the same object gets the other
  // back and throws.
  if (Object().GetComponent<UIRegistryComponent>() != this) {
    throw std::logic_error("an object takes only one UIRegistryComponent");
  }
  popups = Object().GetComponentsInChildren<Popup>();
}

void UIRegistryComponent::RegisterPopups() {
  for (const auto& popup : popups) navigation->RegisterPopup(popup->Name(), popup);
  navigation->LoadingScreen = loadingScreen;
}

}  // namespace Representation::UI::Common
