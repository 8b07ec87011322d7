/*
 * Holds the flows of the buttons that move between popups and the main screen. Each flow awaits
 * its navigation before it takes the step that follows from it. Two of them also switch their
 * button off until they are through.
 */
#include "Representation/UI/Common/Buttons/NavigationButtons.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Common::Buttons {

using namespace Engine;

void BackButton::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
}

Task<> BackButton::Back() {
  button->Interactable = false;
  co_await globalCommands->NavigateBack->Execute();
  globalCommands->FinishSession->Execute();
  button->Interactable = true;
}

void HomeButton::Describe(MemberTable& members) {
  members.Field("openCharacterScreen", openCharacterScreen);
  members.Inject("uiNavigation", uiNavigation);
  members.Inject("globalCommands", globalCommands);
}

Task<> HomeButton::Run() {
  co_await globalCommands->ToMainScreen->Execute();
  // Comes after the main screen is reached. The opening is not awaited, so this flow can end
  // before the popup is up.
  if (openCharacterScreen) uiNavigation->OpenPopup("CharactersScreen").Forget();
}

void OpenPopupButton::Describe(MemberTable& members) {
  members.Field("popupId", popupId);
  members.Field("openMode", openMode);
  members.Inject("navigation", navigation);
  members.Inject("analyticsProvider", analyticsProvider);
}

Task<> OpenPopupButton::OpenPopup() {
  button->Interactable = false;
  // Replace waits until the top popup has closed before the new one starts to open.
  if (openMode == OpenMode::Replace) co_await navigation->Back();
  if (openMode == OpenMode::FromMain) navigation->CloseAllExceptLast();
  co_await navigation->OpenPopup(popupId);
  // An id of "Shop" is sent as "popup_Shop".
  analyticsProvider->SendEvent("popup_" + popupId);
  button->Interactable = true;
}

}  // namespace Representation::UI::Common::Buttons
