/*
 * Hands a level's tutorial sequence to the manager and plays it for new players. The registry sets
 * LevelTutorial on waking and empties it on destruction. The starter reads it when a session
 * starts, then checks it frame by frame until it finishes.
 */
#include "Runtime/Tutorial/TutorialRegistry.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialSequence.h"

namespace Runtime::Tutorial {

using namespace Engine;

void TutorialRegistry::Describe(MemberTable& members) {
  members.Field("tutorialSequence", tutorialSequence);
  members.Inject("tutorialManager", tutorialManager);
}

void TutorialRegistry::OnWake() {
  if (tutorialManager) tutorialManager->LevelTutorial = tutorialSequence;
}

void TutorialRegistry::OnDestroy() {
  if (tutorialManager) tutorialManager->LevelTutorial = nullptr;
}

void TutorialStarter::Describe(MemberTable& members) {
  members.Inject("tutorialManager", tutorialManager);
  members.Inject("player", player);
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
}

void TutorialStarter::OnWake() {
  sessionStarted = globalEvents->SessionStarted.Subscribe([this] { OnSessionStarted(); });
}

void TutorialStarter::OnSessionStarted() {
  // Set anew at each session start: a MaxLevel of 2 drops a sequence left unfinished, and a level
  // without one gives null too.
  due = player->MaxLevel <= 1 ? tutorialManager->LevelTutorial : nullptr;
  // A finished sequence has no CurrentStep, so OnFrame would start it again if due were not
  // emptied here.
  if (due) finished = due->Finished.Subscribe([this] { due = nullptr; });
}

void TutorialStarter::OnFrame() {
  if (!due) return;
  if (navigation->AnyPopupOpen()) {
    // Called on each frame that a popup is open, which relies on StopStep being harmless when
    // idle.
    due->StopStep();
  } else if (!due->CurrentStep) {
    due->StartStep();
  }
}

}  // namespace Runtime::Tutorial
