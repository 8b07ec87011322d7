#include "Runtime/Tutorial/TutorialRegistry.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialSequence.h"

using namespace Engine;

namespace Runtime::Tutorial {

void TutorialRegistry::OnWake() {
  if (tutorialManager) tutorialManager->LevelTutorial = tutorialSequence;
}

void TutorialRegistry::OnDestroy() {
  if (tutorialManager) tutorialManager->LevelTutorial = nullptr;
}

void TutorialRegistry::Describe(MemberTable& members) {
  members.Field("tutorialSequence", tutorialSequence);
  members.Inject("tutorialManager", tutorialManager);
}

void TutorialStarter::OnWake() {
  sessionStarted = globalEvents->SessionStarted.Subscribe([this] { OnSessionStarted(); });
}

void TutorialStarter::OnSessionStarted() {
  due = player->MaxLevel <= 1 ? tutorialManager->LevelTutorial : nullptr;
  if (due) finished = due->Finished.Subscribe([this] { due = nullptr; });
}

void TutorialStarter::OnFrame() {
  if (!due) return;
  if (navigation->AnyPopupOpen()) {
    due->StopStep();
  } else if (!due->CurrentStep) {
    due->StartStep();
  }
}

void TutorialStarter::Describe(MemberTable& members) {
  members.Inject("tutorialManager", tutorialManager);
  members.Inject("player", player);
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
}

}  // namespace Runtime::Tutorial
