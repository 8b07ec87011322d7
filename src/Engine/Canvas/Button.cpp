/*
 * Turns pointer events into presses and taps, and keeps toggle groups consistent. A `Selectable`
 * counts the fingers on it, which drives its pressed look, and hands a click to `OnTapped` if it
 * may be used. A `Toggle` flips itself there and switches its group's others off; the group checks
 * late in each frame that one is on when it must be.
 */
#include "Engine/Canvas/Button.h"

#include <algorithm>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  if (!Interactable || !IsRunning()) return false;
  // The walk starts at the object itself, and a single enabled group that is not interactable
  // blocks everything beneath it.
  for (const SceneObject* above = &Object(); above; above = above->Parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable) return false;
  }
  return true;
}

float Selectable::DrawnScale() const { return Lerp(1.F, pressedScale, Sunk()); }

Color Selectable::DrawnTint() const {
  return Interactable ? Lerp(Color(1), pressedTint, Sunk()) : disabledTint;
}

float Selectable::Sunk() const {
  constexpr float RiseSeconds = 0.12F;
  // Fully sunk while a finger is down, then rising evenly: 0.03 seconds after the release it is
  // still 0.75 sunk.
  return fingers > 0 ? 1 : Clamp01(1 - (Time::UnscaledNow() - releaseTime) / RiseSeconds);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsInteractable()) ++fingers;
}

void Selectable::OnPointerClick(const PointerEvent& /*event*/) {
  // The finger is let go even when the click is refused, or the control would stay sunk.
  Release();
  if (IsInteractable()) OnTapped();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) { Release(); }

void Selectable::OnDisable() { fingers = 0; }

void Selectable::Release() {
  // An exit that follows a click finds no finger left, and must neither count below zero nor
  // restart the rise.
  if (fingers == 0) return;
  --fingers;
  releaseTime = Time::UnscaledNow();
}

void Selectable::Describe(MemberTable& members) {
  members.Field("interactable", Interactable);
  members.Field("pressedScale", pressedScale);
  members.Field("pressedTint", pressedTint);
  members.Field("disabledTint", disabledTint);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  if (value && group) {
    // The others go off before this one turns on, so their listeners never see two on. This toggle
    // is in the list too, but is still off, so its own call returns at once. The loop runs over a
    // copy because listeners may change the group's list.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
      if (other) other->SetIsOn(false);
    }
  }
  isOn = value;
  if (checkmark) checkmark->SetActive(isOn);
  OnValueChanged.Raise(isOn);
}

void Toggle::OnLink() {
  group = Object().GetComponentInParent<ToggleGroup>();
  if (group) group->toggles.emplace_back(this);
}

void Toggle::OnWake() {
  // Shows the starting state without raising `OnValueChanged`.
  if (checkmark) checkmark->SetActive(isOn);
}

// Tapping a toggle that is on asks for on again if its group forbids switching off, and so changes
// nothing.
void Toggle::OnTapped() { SetIsOn(!isOn || (group && !group->AllowSwitchOff)); }

void Toggle::Describe(MemberTable& members) {
  Selectable::Describe(members);
  members.Field("isOn", isOn);
  members.Field("checkmark", checkmark);
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  const auto found = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) {
    return toggle && toggle->IsRunning() && toggle->IsOn();
  });
  return found == toggles.end() ? nullptr : found->Get();
}

// Covers what a tap cannot cause, such as code switching the last toggle off or the active one
// ceasing to run: the first running toggle in link order takes over.
void ToggleGroup::OnLateFrame() {
  if (AllowSwitchOff || FirstActiveToggle()) return;
  const auto first = std::ranges::find_if(
      toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsRunning(); });
  if (first != toggles.end()) (*first)->SetIsOn(true);
}

void ToggleGroup::Describe(MemberTable& members) {
  members.Field("allowSwitchOff", AllowSwitchOff);
}

}  // namespace Engine
