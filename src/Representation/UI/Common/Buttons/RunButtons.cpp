/*
 * Holds the flows of the buttons that start, restart or choose what is played. They work through
 * the global commands: some run a command and finish at once, others hand back the command's own
 * task, so that the button stays busy until the command is through. The stage button also works
 * out, whenever it is enabled, whether it may be tapped.
 */
#include "Representation/UI/Common/Buttons/RunButtons.h"

#include <stdexcept>

#include "Engine/Canvas/Button.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/UI/Windows/WeaponsScreen.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Common::Buttons {

using namespace Engine;

void PlayButton::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
}

Task<> PlayButton::Run() {
  globalCommands->StartGame->Execute();
  // Nothing is awaited here; this statement is what makes the function a coroutine, with a task to
  // return.
  co_return;
}

void ArmoryButton::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
  members.Inject("navigation", navigation);
  members.Inject("analyticsProvider", analyticsProvider);
}

Task<> ArmoryButton::Run() {
  // Checked first, so that a screen list without it starts no run that nothing leads back from.
  const auto armory = navigation->GetPopup<Windows::Weapon::WeaponsScreen>();
  if (!armory) throw std::logic_error("The popup WeaponsScreen is missing, or is no armory");
  globalCommands->StartGame->Execute();
  // The armory is up as soon as its opening begins, and hides its way back whenever it comes up.
  Task<> opening = navigation->OpenPopup("WeaponsScreen");
  // Stands before the await, so that the way back is already there while the opening is still
  // under way.
  armory->OfferWayBack();
  co_await opening;
  analyticsProvider->SendEvent("popup_WeaponsScreen");
}

void RestartPopupButton::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
}

Task<> RestartPopupButton::Run() { return globalCommands->RestartLevel->Execute(); }

void StageButton::Describe(MemberTable& members) {
  members.Field("nextStageNumber", nextStageNumber);
  members.Field("lockIcon", lockIcon);
  members.Inject("globalCommands", globalCommands);
  members.Inject("player", player);
  members.Inject("configs", configs);
}

void StageButton::OnEnable() {
  // Stage 3 opens when the configs contain level 3 and stage 2 has a status of true. A stage with
  // no status yet counts as not done.
  const bool open = configs->Levels.Contains(nextStageNumber) &&
                    player->StageData.StageStatus.ValueOr(nextStageNumber - 1, false);
  button->Interactable = open;
  if (lockIcon) lockIcon->SetActive(!open);
}

Task<> StageButton::Click() {
  // The stage is stored before the command starts, so that the session already names it on the way
  // to the main screen.
  player->Session.CurrentStage = nextStageNumber;
  return globalCommands->ToMainScreen->Execute();
}

}  // namespace Representation::UI::Common::Buttons
