#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Ends a session that was won, and shows the gems that the win paid: the win command has paid them
/// and marked the stage as done before it opens this.
class SessionFinishScreen final : public Common::Popup {
 public:
  /// Goes to the main screen, once for each showing however often it is called.
  void OnContinueClick();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Engine::Task<> Leave();

  Engine::Ref<Engine::TextLabel> gemLabel;
  Engine::Ref<Engine::Button> continueButton;
  bool openCharacterScreen = false;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<UINavigation> uiNavigation;

  bool leaving = false;
  Engine::Subscription continueClicked;
};

}  // namespace Representation::UI::Windows
