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
  members.Inject("globalEvents", globalEvents);
}

void SessionFinishScreen::OnEnable() {
  Popup::OnEnable();
  // Both go into the save of the win command, which opens this screen before it saves.
  player->StageData.StageStatus.Set(player->Session.CurrentStage, true);
  if (payment.Take()) {
    gemAmount = LevelRewards(*configs, *player).GemReward + player->Coins()->Amount() / CoinsPerGem;
    player->Gems()->Add(gemAmount);
  }
  ShowNumber(*gemLabel, gemAmount);
  leaving = false;
  continueClicked = continueButton->OnClick.Subscribe([this] { OnContinueClick(); });
}

void SessionFinishScreen::OnDisable() {
  Popup::OnDisable();
  continueClicked.Clear();
}

void SessionFinishScreen::OnContinueClick() {
  if (!std::exchange(leaving, true)) Leave().Forget();
}

Task<> SessionFinishScreen::Leave() {
  co_await globalCommands->ToMainScreen->Execute();
  if (openCharacterScreen) uiNavigation->OpenPopup("CharactersScreen").Forget();
}

}  // namespace Representation::UI::Windows
