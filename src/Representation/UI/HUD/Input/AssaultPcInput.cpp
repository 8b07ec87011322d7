/*
 * Writes the move action to the joystick every frame from its start to its cancellation.
 */
#include "Representation/UI/HUD/Input/AssaultPcInput.h"

#include <cmath>

#include "Engine/Input/Input.h"

namespace Representation::UI::HUD::Input {

using namespace Engine;

void AssaultPcInput::OnStart() {
  moveAction = Engine::Input::Get().FindAction("Move");
  walkAction = Engine::Input::Get().FindAction("Walk");
  subscriptions += moveAction->Started.Subscribe([this] { StartMoving(); });
  subscriptions += moveAction->Canceled.Subscribe([this] { CancelMoving(); });
}

void AssaultPcInput::CancelMoving() {
  moving = false;
  // This last zero is needed because the frames write nothing once moving is false; the old vector
  // would otherwise stay.
  Joystick.SetValue(Vec2(0));
}

void AssaultPcInput::OnFrame() {
  if (!moving) return;
  // Walking halves the vector: (1, 0) becomes (0.5, 0).
  const bool walking = std::abs(walkAction->Value() - 1) <= 1e-6F;
  Joystick.SetValue(moveAction->Vector() * (walking ? 0.5F : 1.F));
}

}  // namespace Representation::UI::HUD::Input
