#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::LevelsPanel {

class LevelElement;

/// The strip of the session's levels. It shows on the main screen and for the first moments of each
/// level, and then makes way for the game.
class LevelsPanelController final : public Engine::Component {
 public:
  std::size_t CountElements() const;
  /// Shows one marker for each generated level.
  void InitializeLevelPool();
  void EnableElements();
  void DisableElements() { hiding = true; }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override { subscriptions.Clear(); }

  Engine::Ref<Engine::Animator> animator;
  /// The parent of the markers.
  Engine::Ref<Engine::SceneObject> levelGroup;
  Engine::Template levelElement;
  Engine::Ref<Engine::TextLabel> levelLabel;
  /// Unscaled: the strip also leaves a paused game.
  float delaySeconds = 5;
  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> uiNavigation;
  Engine::Injected<GlobalEvents> globalEvents;

  std::vector<Engine::Ref<LevelElement>> elementsPool;
  float activationTime = 0;
  bool hiding = false;
  Engine::Subscriptions subscriptions;
};

}  // namespace Representation::UI::HUD::LevelsPanel
