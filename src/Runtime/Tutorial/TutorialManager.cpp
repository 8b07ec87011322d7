/*
 * Maps ids to tutorial targets and sorts each new press into a tap inside or outside the current
 * target's zone. Targets add and remove themselves, SetCurrentTarget picks one of them, and
 * OnFrame hands each new press to CheckTapZone, which raises one of two events if there is a
 * current target.
 */
#include "Runtime/Tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Tutorial/TutorialTarget.h"

namespace Runtime::Tutorial {

using namespace Engine;

void TutorialManager::Describe(MemberTable& members) {
  members.Inject("mainCanvasRect", mainCanvasRect);
}

void TutorialManager::RegisterTarget(TutorialTarget& target) {
  tutorialTargets.Set(target.TargetId, target);
}

void TutorialManager::RemoveTarget(const TutorialTarget& target) {
  // If B has replaced A under the same id, A's later removal must leave B in place, so the entry
  // is compared by address first.
  if (GetTarget(target.TargetId).Get() == &target) tutorialTargets.Remove(target.TargetId);
}

void TutorialManager::SetCurrentTarget(std::string_view targetId) {
  if (const auto target = GetTarget(targetId)) {
    CurrentTarget = target;
  } else {
    Log::Warning(fmt::format("Tutorial Target '{}' not found!", targetId));
  }
}

Ref<TutorialTarget> TutorialManager::GetTarget(std::string_view targetId) const {
  return tutorialTargets.ValueOr(targetId);
}

void TutorialManager::OnWake() {
  click = Input::Get().FindAction("Click");
  point = Input::Get().FindAction("Point");
}

void TutorialManager::OnFrame() {
  const bool isPressed = click->Value() > 0;
  // The exchange stores this frame's state and yields the last one: click values of 0, 1, 1, 0
  // over four frames give one check, on the second.
  if (!std::exchange(isHolding, isPressed) && isPressed) CheckTapZone();
}

void TutorialManager::CheckTapZone() {
  if (!CurrentTarget) return;
  if (!mainCanvasRect) return Log::Error("Failed to convert tap position to canvas space!");

  // The target's position is read at the press, so a moving target is tested where it is now.
  const Rect zone = Rect::Around(CurrentTarget->GetCanvasPosition(), CurrentTarget->TapZone);
  if (zone.Contains(mainCanvasRect->ScreenToLocal(point->Vector()))) {
    Log::Info("Tap inside the tutorial zone!");
    TapInZone.Raise();
  } else {
    Log::Info("Tap outside the tutorial zone!");
    TapOutsideZone.Raise();
  }
}

}  // namespace Runtime::Tutorial
