/*
 * Lays out the tutorial's overlay: four blockers around an open zone, a pointer on it, a shade and
 * a text popup. After SetTarget, OnFrame fades the shade in and places the zone around the target
 * anew on each frame, until ClearTapZone drops the target. SetTapZone called without a target
 * leaves the zone where it was put.
 */
#include "Runtime/Tutorial/TutorialUI.h"

#include <cmath>
#include <utility>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Tutorial/TutorialTarget.h"

using namespace Engine;

namespace Runtime::Tutorial {

void PointerAnimation::Describe(MemberTable& members) {
  members.Field("curve", curve);
  members.Field("timeScale", timeScale);
}

void PointerAnimation::OnFrame() {
  GetTransform().SetLocalScale(Vec3(curve.Evaluate(Time::Now() * timeScale)));
}

}  // namespace Runtime::Tutorial

void TutorialPopup::Describe(MemberTable& members) { members.Field("textField", textField); }

void TutorialPopup::ShowPopup(std::string_view text) {
  Object().SetActive(true);
  textField->SetText(text);
}

void TutorialPopup::HidePopup() { Object().SetActive(false); }

void TutorialPopup::KeepClearOf(Vec2 canvasPosition) {
  float& height = Object().RequireComponent<RectTransform>().AnchoredPosition.y;
  // The size is kept and the sign chosen afresh, so repeated calls do not drift: 300 becomes -300
  // for a point above the centre, and 300 again for one at or below it.
  height = canvasPosition.y > 0 ? -std::abs(height) : std::abs(height);
}

void TutorialUI::Describe(MemberTable& members) {
  members.Field("pointer", pointer);
  members.Field("topBlocker", topBlocker);
  members.Field("bottomBlocker", bottomBlocker);
  members.Field("leftBlocker", leftBlocker);
  members.Field("rightBlocker", rightBlocker);
  members.Field("shade", shade);
  members.Field("popup", popup);
  members.Inject("mainCanvas", mainCanvas);
}

void TutorialUI::OnWake() {
  ClearTapZone();
  popup->HidePopup();
}

void TutorialUI::OnFrame() {
  constexpr float FadeSeconds = 0.25F;
  // The fade-in does not depend on the frame rate: at 0.05 seconds a frame, alpha rises by 0.2 and
  // reaches 1 in five frames. Without a target it drops to 0 at once.
  shade->Alpha =
      tutorialTarget ? MoveTowards(shade->Alpha, 1, Time::UnscaledDelta() / FadeSeconds) : 0;
  if (tutorialTarget) SetTapZone(tutorialTarget->GetCanvasPosition(), tutorialTarget->TapZone);
}

void TutorialUI::SetTarget(Ref<Runtime::Tutorial::TutorialTarget> target) {
  tutorialTarget = std::move(target);
  // The popup's side is chosen once, here; unlike the zone, it does not follow a target that later
  // crosses the centre.
  if (tutorialTarget) popup->KeepClearOf(tutorialTarget->GetCanvasPosition());
}

void TutorialUI::SetTapZone(Vec2 canvasPosition, Vec2 tapZoneSize) {
  const Vec2 canvas = mainCanvas->Size();
  // Shifts the origin from the centre to the bottom left, where the blockers are anchored: on a
  // canvas of 1000 by 600, the point (100, 50) becomes (600, 350).
  const Rect zone = Rect::Around(canvasPosition + canvas / 2.F, tapZoneSize);
  const auto cover = [](RectTransform& blocker, const Rect& area) {
    blocker.AnchoredPosition = area.Min;
    blocker.SizeDelta = area.Size();
    blocker.Object().SetActive(true);
  };
  // Top and bottom span the full width, while left and right fill the height of the zone between
  // them, so the four meet without overlapping. A zone of 200 by 100 around (600, 350) starts the
  // top one at y 400 and ends the left one at x 500. With no size, top and bottom alone cover the
  // canvas.
  cover(*topBlocker, {{0, zone.Max.y}, canvas});
  cover(*bottomBlocker, {{0, 0}, {canvas.x, zone.Min.y}});
  cover(*leftBlocker, {{0, zone.Min.y}, {zone.Min.x, zone.Max.y}});
  cover(*rightBlocker, {{zone.Max.x, zone.Min.y}, {canvas.x, zone.Max.y}});

  if (!pointer || IsZero(tapZoneSize)) return;
  pointer->AnchoredPosition = zone.Center();
  pointer->SizeDelta = tapZoneSize;
  pointer->Object().SetActive(true);
}

// Leaves the popup as it is, so callers hide that themselves.
void TutorialUI::ClearTapZone() {
  tutorialTarget = nullptr;
  for (const auto& part : {topBlocker, bottomBlocker, leftBlocker, rightBlocker, pointer}) {
    if (part) part->Object().SetActive(false);
  }
}
