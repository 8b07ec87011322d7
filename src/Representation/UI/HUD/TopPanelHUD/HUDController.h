#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Runtime/Services.h"

namespace Representation::UI::HUD::TopPanelHUD {

enum class TopPanelStates { None, MainMenu, AnyPopupOpen, InGame, LevelOver, Loading };

/// A part of the HUD that comes and goes, with its clips, as the state changes.
class HUDElement final : public Common::AnimatedPanel {
 public:
  std::vector<TopPanelStates> ActiveForStates;

  void Describe(Engine::MemberTable& members) override;
};

/// Switches all the elements below it.
class HUDContainer final : public Engine::Component {
 public:
  std::vector<Engine::Ref<HUDElement>> HUDElements;

  void ToggleState(TopPanelStates state);

 private:
  void OnLink() override;
};

/// Works out from the open popups what the HUD should show.
class HUDController final : public Engine::Component {
 public:
  TopPanelStates GetTopPanelState() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Ref<HUDContainer> container;
  Engine::Injected<Runtime::UINavigation> navigation;
  TopPanelStates currentState = TopPanelStates::None;
};

}  // namespace Representation::UI::HUD::TopPanelHUD
