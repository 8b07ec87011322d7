/*
 * Flips a state on each tap that is let through, and shows it by turning one picture white and the
 * other transparent.
 */
#include "Representation/UI/Common/Buttons/ToggleButton.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common {

using namespace Engine;

void ToggleButton::Describe(MemberTable& members) {
  members.Field("toggleOn", toggleOn);
  members.Field("toggleOff", toggleOff);
}

Task<> ToggleButton::Run() {
  TriggerToggle();
  co_return;
}

void ToggleButton::TriggerToggle() {
  Toggled = !Toggled;
  // Receives the new state, since the flip comes first.
  ToggleAction(Toggled);
}

void ToggleButton::OnFrame() {
  constexpr Color White{1};
  constexpr Color Transparent{1, 1, 1, 0};
  // Set every frame, so writing Toggled directly changes the pictures too.
  toggleOn->Color = Toggled ? White : Transparent;
  toggleOff->Color = Toggled ? Transparent : White;
}

}  // namespace Representation::UI::Common
