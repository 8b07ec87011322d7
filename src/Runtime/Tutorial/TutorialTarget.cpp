/*
 * Registers a target with the tutorial manager for as long as it lives, and works out where it
 * stands on the main canvas. TargetId must be settled before OnWake and stay the same until
 * OnDestroy, as the manager adds and removes the entry by that id.
 */
#include "Runtime/Tutorial/TutorialTarget.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Tutorial/TutorialManager.h"

namespace Runtime::Tutorial {

using namespace Engine;

void TutorialTarget::Describe(MemberTable& members) {
  members.Field("targetId", TargetId);
  members.Field("tapZone", TapZone);
  members.Inject("tutorialManager", tutorialManager);
  members.Inject("mainCanvasRect", mainCanvasRect);
  members.Inject("mainCamera", mainCamera);
}

// An element of the interface gives its own canvas position; a thing in the world goes through the
// camera to the viewport, and from there to the canvas.
Vec2 TutorialTarget::GetCanvasPosition() const {
  if (const auto* rect = Object().GetComponent<RectTransform>()) return rect->CanvasPosition();
  return mainCanvasRect->ViewportToLocal(
      mainCamera->WorldToViewportPoint(GetTransform().Position()));
}

// TapTutorialTarget asks this on each frame, so a target that leaves the screen ends that step.
bool TutorialTarget::CanBeTapped() const {
  return IsRunning() && mainCanvasRect->LocalRect().Contains(GetCanvasPosition());
}

void TutorialTarget::OnLink() {
  if (TargetId.empty()) TargetId = Name();
}

void TutorialTarget::OnWake() {
  // A level can be run without the interface, and then nobody points at anything.
  if (tutorialManager) tutorialManager->RegisterTarget(*this);
}

void TutorialTarget::OnDestroy() {
  if (tutorialManager) tutorialManager->RemoveTarget(*this);
}

}  // namespace Runtime::Tutorial
