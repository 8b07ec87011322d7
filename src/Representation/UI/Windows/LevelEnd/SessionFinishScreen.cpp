/*
 * Shows the gems of the last win and takes the player back to the main screen on a click. Each
 * enabling reads the paid amount afresh, resets the leaving flag and subscribes to the button;
 * disabling drops the subscription.
 */
#include "Representation/UI/Windows/LevelEnd/SessionFinishScreen.h"

#include <string>
#include <utility>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/ShowNumber.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Windows {

using namespace Engine;

void SessionFinishScreen::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("gemLabel", gemLabel);
  members.Field("continueButton", continueButton);
  members.Field("openCharacterScreen", openCharacterScreen);
  members.Inject("globalCommands", globalCommands);
  members.Inject("uiNavigation", uiNavigation);
}

void SessionFinishScreen::OnEnable() {
  Popup::OnEnable();
  ShowNumber(*gemLabel, globalCommands->WinLevel->Paid().Gems);
  leaving = false;
  continueClicked = continueButton->OnClick.Subscribe([this] { OnContinueClick(); });
}

void SessionFinishScreen::OnDisable() {
  Popup::OnDisable();
  continueClicked.Clear();
}

void SessionFinishScreen::OnContinueClick() {
  // Leaving is asynchronous, so a second click can come before it ends; exchange returns the old
  // flag, and only the first click starts it.
  if (!std::exchange(leaving, true)) Leave().Forget();
}

Task<> SessionFinishScreen::Leave() {
  // Awaited first, so that the popup opens only after the command for the main screen has
  // finished.
  co_await globalCommands->ToMainScreen->Execute();
  if (openCharacterScreen) uiNavigation->OpenPopup("CharactersScreen").Forget();
}

}  // namespace Representation::UI::Windows
