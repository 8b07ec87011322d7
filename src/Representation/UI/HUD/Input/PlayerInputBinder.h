#pragma once

#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::Input {

class AssaultInputPanel;
class AssaultPcInput;

/// Makes the player's input record follow the touch panel, and the keyboard if there is one beside
/// it. Whichever of the two spoke last steers.
class PlayerInputBinder final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// Calls `action(channel, source)` for each link.
  void ForEachLink(auto action);

  /// The part of the HUD that lets touches through while the joystick is deflected.
  Engine::Ref<Engine::CanvasGroup> infoHudGroup;
  Engine::Injected<GameModel::Game::GameData> gameData;
  Engine::Ref<AssaultInputPanel> inputPanel;
  Engine::Ref<AssaultPcInput> assaultPcInput;
};

}  // namespace Representation::UI::HUD::Input
