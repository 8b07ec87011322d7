#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Representation::UI::HUD::PanelController {

enum class PanelStates { None, InGame, InMenu };

/// Marks an object that is active only in certain states.
class PanelElement final : public Engine::Component {
 public:
  std::vector<PanelStates> ActiveForStates;

  void Describe(Engine::MemberTable& members) override;
};

/// Switches the controls at once, with no clips: they must not answer from behind a popup.
class CharacterPanel final : public Engine::Component {
 public:
  std::vector<Engine::Ref<PanelElement>> TaggedObjects;

  void ToggleState(PanelStates state);

  void Describe(Engine::MemberTable& members) override;
};

/// Tells the `CharacterPanel` beside it whether any popup is open.
class CharacterPanelController final : public Engine::Component {
 public:
  PanelStates GetInputPanelState() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  Engine::Injected<Runtime::UINavigation> navigation;
  Engine::Ref<CharacterPanel> characterPanel;
  PanelStates currentState = PanelStates::None;
};

}  // namespace Representation::UI::HUD::PanelController
