/*
 * Subscribes to the button on waking and keeps the last flow started, whose state decides whether
 * a tap starts another.
 */
#include "Representation/UI/Common/Buttons/FlowButton.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common {

using namespace Engine;

void FlowButton::OnLink() { button = Object().RequireComponent<Button>(); }

void FlowButton::OnWake() {
  clicked = button->OnClick.Subscribe([this] { OnClick(); });
}

void FlowButton::OnClick() {
  if (!flow.Done()) return;
  flow = Run();
  flow.Forget();
}

}  // namespace Representation::UI::Common
