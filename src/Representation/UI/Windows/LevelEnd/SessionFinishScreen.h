#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Ends a session that was won. The stage counts as done as soon as the screen is up; its gems are
/// paid on continuing.
class SessionFinishScreen final : public Common::Popup {
 public:
  /// Pays once for each showing, however often it is called.
  void OnContinueClick();

  void Describe(Engine::MemberTable& members) override;

 private:
  static constexpr int CoinsPerGem = 10;

  void OnEnable() override;
  void OnDisable() override;
  Engine::Task<> PayAndLeave();

  Engine::Ref<Engine::TextLabel> gemLabel;
  Engine::Ref<Engine::Button> continueButton;
  bool openCharacterScreen = false;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<UINavigation> uiNavigation;

  int gemAmount = 0;
  bool paid = false;
  Engine::Subscription continueClicked;
};

}  // namespace Representation::UI::Windows
