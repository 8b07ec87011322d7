#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "GameModel/Input/Input.h"

namespace Engine {
class InputAction;
}

namespace Representation::UI::HUD::Input {

/// The keyboard and the gamepad as a joystick. At rest it writes nothing, which leaves the touch
/// joystick its say.
class AssaultPcInput final : public Engine::Component {
 public:
  GameModel::Input<Engine::Vec2> Joystick;

  void StartMoving() { moving = true; }
  void CancelMoving();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { subscriptions.Clear(); }

  Engine::InputAction* moveAction = nullptr;
  Engine::InputAction* walkAction = nullptr;
  bool moving = false;
  Engine::Subscriptions subscriptions;
};

}  // namespace Representation::UI::HUD::Input
