/*
 * Keeps a pool of markers, one in use for each generated level, and times how long the strip stays
 * visible. Events from the game rebuild the markers or restart the countdown, and each frame
 * passes the outcome to the animator. The countdown runs on unscaled time.
 */
#include "Representation/UI/HUD/LevelsPanel/LevelsPanelController.h"

#include <cstddef>

#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/ShowNumber.h"
#include "Representation/UI/HUD/LevelsPanel/LevelElement.h"
#include "Representation/UI/Windows/PlainScreens.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Utils/LightweightDI/Injection.h"

namespace Representation::UI::HUD::LevelsPanel {

using namespace Engine;

void LevelsPanelController::Describe(MemberTable& members) {
  members.Field("animator", animator);
  members.Field("levelGroup", levelGroup);
  members.Field("levelElement", levelElement);
  members.Field("levelLabel", levelLabel);
  members.Field("delaySeconds", delaySeconds);
  members.Inject("player", player);
  members.Inject("uiNavigation", uiNavigation);
  members.Inject("globalEvents", globalEvents);
}

void LevelsPanelController::OnWake() {
  subscriptions += globalEvents->PlayerActivated.Subscribe([this] { EnableElements(); });
  subscriptions += globalEvents->SessionStarted.Subscribe([this] { InitializeLevelPool(); });
  subscriptions += globalEvents->ToMainScreen.Subscribe([this] {
    EnableElements();
    InitializeLevelPool();
  });
  // The events may come later, so the markers are also built once on waking.
  InitializeLevelPool();
}

std::size_t LevelsPanelController::CountElements() const {
  return player->Session.GeneratedLevels.size();
}

// Hides every marker, then reuses them from the front and creates only those lacking. Going from 8
// levels to 5 leaves three inactive in the pool for a longer session.
void LevelsPanelController::InitializeLevelPool() {
  for (const auto& marker : elementsPool) marker->Object().SetActive(false);
  for (std::size_t i = 0; i < CountElements(); ++i) {
    if (i == elementsPool.size()) {
      auto& marker = levelElement.Instantiate(levelGroup.Get()).RequireComponent<LevelElement>();
      // While the strip is hidden a new marker does not wake, and so would lack its services.
      elementsPool.emplace_back(Utils::LightweightDI::Resolve(marker));
    }
    // The number must be set before the kind is updated, which finds the level by it. Index 0
    // becomes level 1.
    elementsPool[i]->LevelNumber = static_cast<int>(i) + 1;
    elementsPool[i]->UpdateLevelType();
    elementsPool[i]->Object().SetActive(true);
  }
}

void LevelsPanelController::EnableElements() {
  hiding = false;
  ShowNumber(*levelLabel, player->Session.CurrentLevel, "Level {0}");
  activationTime = Time::UnscaledNow();
}

void LevelsPanelController::OnFrame() {
  const auto mainScreen = uiNavigation->GetPopup<Windows::Main::MainScreen>();
  // While the main screen is active the start keeps moving forward, so the delay counts from the
  // moment it closes.
  if (mainScreen && mainScreen->Active()) activationTime = Time::UnscaledNow();
  // With a delay of 5, a strip activated at 100 hides from 105 on. Hiding is only ever set here;
  // EnableElements is what brings the strip back.
  if (Time::UnscaledNow() >= activationTime + delaySeconds) hiding = true;
  animator->SetBool("Active", !hiding);
}

}  // namespace Representation::UI::HUD::LevelsPanel
