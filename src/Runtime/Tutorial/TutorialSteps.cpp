/*
 * Implements steps that end when their condition is met, when patience runs out, or when the
 * player takes damage. WaitingStep owns the loop: StartStep sets the deadline and calls Begin,
 * OnFrame asks IsOver, and Finish stops the step before it raises Finished. The derived steps
 * supply what to show, the condition and any clean-up.
 */
#include "Runtime/Tutorial/TutorialSteps.h"

#include <string_view>
#include <utility>

#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialTarget.h"
#include "Runtime/Tutorial/TutorialUI.h"

namespace Runtime::Tutorial {

using namespace Engine;
using GameModel::InputModel;

void WaitingStep::Describe(MemberTable& members) {
  members.Field("patience", patience);
  members.Inject("tutorialUI", tutorialUI);
  members.Inject("level", level);
}

void WaitingStep::StartStep() {
  StopStep();
  running = true;
  deadline = Time::UnscaledNow() + patience;
  if (const auto player = level->Player()) {
    subscriptions += player->OnEffect.Subscribe([this](std::string_view id) {
      // Moves the deadline into the past, so that the step ends in OnFrame and not inside this
      // callback.
      if (id == "Damage") deadline = 0;
    });
  }
  Begin();
}

void WaitingStep::StopStep() {
  // A second call returns here and leaves tutorialUI alone, which another step may be using by
  // then.
  if (!std::exchange(running, false)) return;
  subscriptions.Clear();
  tutorialUI->ClearTapZone();
  tutorialUI->Popup().HidePopup();
  CleanUp();
}

void WaitingStep::Finish() {
  // Must come before EndStep, which can start the next step at once: stopping afterwards would
  // wipe the popup and tap zone that step had just set up.
  StopStep();
  EndStep();
}

void WaitingStep::OnFrame() {
  if (running && (Time::UnscaledNow() >= deadline || IsOver())) Finish();
}

void TapTutorialTarget::Describe(MemberTable& members) {
  WaitingStep::Describe(members);
  members.Field("stepText", StepText);
  members.Field("tutorialTargetId", TutorialTargetId);
  members.Inject("tutorialManager", tutorialManager);
}

void TapTutorialTarget::Begin() {
  tutorialManager->SetCurrentTarget(TutorialTargetId);
  // Shows nothing for a target that cannot be tapped, and leaves the finish to OnFrame, since a
  // step must not end inside StartStep.
  if (IsOver()) return;
  tutorialUI->SetTarget(tutorialManager->GetTarget(TutorialTargetId));
  if (!StepText.empty()) tutorialUI->Popup().ShowPopup(StepText);
  subscriptions += tutorialManager->TapInZone.Subscribe([this] { Finish(); });
}

bool TapTutorialTarget::IsOver() {
  const auto target = tutorialManager->GetTarget(TutorialTargetId);
  return !target || !target->CanBeTapped();
}

void WaitForFinishInput::Begin() {
  tutorialUI->SetTapZone(Vec2(0), Vec2(0));
  startFrame = Time::FrameCount();
}

bool WaitForFinishInput::IsOver() {
  // The touch that ended the last step needs a moment to reach the player's input.
  constexpr int SettlingFrames = 2;
  // A step begun on frame 100 can first end by this test on frame 102.
  if (Time::FrameCount() < startFrame + SettlingFrames) return false;
  const auto player = level->Player();
  // Without a player there is no input to wait for, so the step is over.
  return !player || (IsZero(player->Input->Input2D(InputModel::Movement2D).Value()) &&
                     !player->Input->Trigger(InputModel::AttackTrigger).Value());
}

void WaitForWalk::Describe(MemberTable& members) {
  WaitingStep::Describe(members);
  members.Field("stepText", StepText);
  members.Field("distance", distance);
  members.Field("illustration", illustration);
}

void WaitForWalk::Begin() {
  start = PlayerPosition();
  tutorialUI->Popup().KeepClearOf(Vec2(0));
  tutorialUI->Popup().ShowPopup(StepText);
  if (illustration) illustration->SetActive(true);
}

bool WaitForWalk::IsOver() { return glm::distance(PlayerPosition(), start) >= distance; }

void WaitForWalk::CleanUp() {
  if (illustration) illustration->SetActive(false);
}

// While there is no player this returns the start, so the distance walked is 0 and the deadline
// has to end the step.
Vec3 WaitForWalk::PlayerPosition() const {
  const auto player = level->Player();
  return player ? player->GetTransform().Position() : start;
}

}  // namespace Runtime::Tutorial
