/*
 * Turns pointer events into a joystick vector, a held flag, a tap position and a tap trigger. The
 * first drag claims the stick by its pointer id, and only that pointer moves or releases it. The
 * events write the output at once, while the pictures glide after it frame by frame.
 */
#include "Representation/UI/HUD/Input/AssaultInputPanel.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"

namespace Representation::UI::HUD::Input {

using namespace Engine;

void AssaultInputPanel::Describe(MemberTable& members) {
  members.Field("defaultAnchor", defaultAnchor);
  members.Field("joystickAnchor", joystickAnchor);
  members.Field("joystickHandle", joystickHandle);
  members.Field("joystickCanvasGroup", joystickCanvasGroup);
  members.Field("joystickRange", joystickRange);
  members.Field("interpolationSpeed", interpolationSpeed);
  members.Field("inputModulation", inputModulation);
}

void AssaultInputPanel::OnLink() {
  rect = Object().RequireComponent<RectTransform>();
  // The range divides the displacement later on, so zero must not get through.
  if (joystickRange <= 0) throw std::invalid_argument("joystickRange must be above 0");
}

void AssaultInputPanel::OnWake() { clickAction = Engine::Input::Get().FindAction("Click"); }

void AssaultInputPanel::OnBeginDrag(const PointerEvent& event) {
  // A second finger's drag must not take over the pointer id or the origin of the first.
  if (JoystickTriggered.Value()) return;
  holdingPointerId = event.PointerId;
  dragOrigin = GetLocalPosition(event);
  // Only the picture is moved into view. The origin stays under the finger, so the stick does not
  // jump when the drag starts outside the panel.
  anchorPosition = ShownAt(dragOrigin);
  SetDisplacement(event);
  // The flag is raised after the deflection is set, so whoever reacts to it finds the new vector.
  JoystickTriggered.SetValue(true);
}

void AssaultInputPanel::OnDrag(const PointerEvent& event) {
  if (event.PointerId == holdingPointerId) SetDisplacement(event);
}

// Clicks and exits both end here. The holding finger's release ends the drag and is no tap; any
// other moves the tap position, but raises the trigger only while the stick is free.
void AssaultInputPanel::OnPointerUp(const PointerEvent& event) {
  Log::Info("OnPointerUp");
  if (event.PointerId == holdingPointerId) return DropDisplacement();
  Tap.SetValue(GetViewportPosition(event));
  if (!JoystickTriggered.Value()) TapTriggered.SetValue(true);
}

// Limits the drag to a circle: with a range of 300, a drag of (400, 300) is 500 long and becomes
// (240, 180). The curve then changes only the length of the output, not its direction.
void AssaultInputPanel::SetDisplacement(const PointerEvent& event) {
  displacedPosition = GetLocalPosition(event) - dragOrigin;
  if (glm::length(displacedPosition) > joystickRange) {
    displacedPosition = Normalized(displacedPosition) * joystickRange;
  }
  const Vec2 deflection = displacedPosition / joystickRange;
  Joystick.SetValue(Normalized(deflection) * inputModulation.Evaluate(glm::length(deflection)));
}

void AssaultInputPanel::DropDisplacement() {
  holdingPointerId = NoPointer;
  displacedPosition = Vec2(0);
  Joystick.SetValue(Vec2(0));
  JoystickTriggered.SetValue(false);
}

Vec2 AssaultInputPanel::GetLocalPosition(const PointerEvent& event) const {
  return rect->ScreenToLocal(event.Position);
}

Vec2 AssaultInputPanel::ShownAt(Vec2 origin) const {
  const Rect panel = rect->LocalRect();
  if (panel.Contains(origin)) return origin;
  // A drag from beside the screen of a wide window shows the whole stick at the screen's edge,
  // its handle too, however far it is pushed.
  const Vec2 reach =
      glm::max(joystickAnchor->Size() / 2.F, Vec2(joystickRange) + joystickHandle->Size() / 2.F);
  // The inset stops at half the panel, which keeps the lower bound of the clamp from passing the
  // upper. With a reach of 350 in a panel 400 wide it is 200, and the base sits in the middle.
  const Vec2 inset = glm::min(reach, panel.Size() / 2.F);
  return glm::clamp(origin, panel.Min + inset, panel.Max - inset);
}

Vec2 AssaultInputPanel::GetViewportPosition(const PointerEvent& event) {
  // The floor of 1 avoids dividing by a screen size of zero.
  return event.Position / glm::max(Application::Get().ScreenSize, 1.F);
}

void AssaultInputPanel::OnFrame() {
  AnimateJoystick();
  // The safety net for a finger that was lifted without a word to this panel.
  if (clickAction->Value() < 0.1F && JoystickTriggered.Value()) DropDisplacement();
}

void AssaultInputPanel::OnLateFrame() {
  if (TapTriggered.Value()) TapTriggered.SetValue(false);
}

void AssaultInputPanel::AnimateJoystick() {
  const bool held = JoystickTriggered.Value();
  const float step = interpolationSpeed * Time::Delta();
  // At rest the alpha swings between 0.3 and 0.7, once every two seconds.
  const float idlePulse = 0.5F + std::sin(std::numbers::pi_v<float> * Time::Now()) / 5;
  currentAlpha = Lerp(currentAlpha, held ? 1 : idlePulse, step);
  joystickCanvasGroup->Alpha = currentAlpha;

  // The resting place is worked out anew each frame, so it follows a panel that changes size.
  // While held, the base keeps the place the drag gave it.
  if (!held) anchorPosition = defaultAnchor->RectIn(rect->LocalRect()).Center();
  joystickHandle->AnchoredPosition =
      Lerp(joystickHandle->AnchoredPosition, displacedPosition, step);
  joystickAnchor->AnchoredPosition = Lerp(joystickAnchor->AnchoredPosition, anchorPosition, step);
}

}  // namespace Representation::UI::HUD::Input
