#include "Representation/UI/Windows/LevelEnd/SessionFinishScreen.h"

#include <string>
#include <utility>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/ShowNumber.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameUtilities/Functions/LevelRewards.h"

namespace Representation::UI::Windows {

using namespace Engine;
using Runtime::GameUtilities::Functions::LevelRewards;

void SessionFinishScreen::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("gemLabel", gemLabel);
  members.Field("continueButton", continueButton);
  members.Field("openCharacterScreen", openCharacterScreen);
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("globalCommands", globalCommands);
  members.Inject("uiNavigation", uiNavigation);
}

void SessionFinishScreen::OnEnable() {
  Popup::OnEnable();
  player->StageData.StageStatus.Set(player->Session.CurrentStage, true);
  gemAmount = LevelRewards(*configs, *player).GemReward + player->Coins()->Amount() / CoinsPerGem;
  ShowNumber(*gemLabel, gemAmount);
  paid = false;
  continueClicked = continueButton->OnClick.Subscribe([this] { OnContinueClick(); });
}

void SessionFinishScreen::OnDisable() {
  Popup::OnDisable();
  continueClicked.Clear();
}

void SessionFinishScreen::OnContinueClick() {
  if (!std::exchange(paid, true)) PayAndLeave().Forget();
}

Task<> SessionFinishScreen::PayAndLeave() {
  player->Gems()->Add(gemAmount);
  co_await globalCommands->ToMainScreen->Execute();
  if (openCharacterScreen) uiNavigation->OpenPopup("CharactersScreen").Forget();
}

}  // namespace Representation::UI::Windows
