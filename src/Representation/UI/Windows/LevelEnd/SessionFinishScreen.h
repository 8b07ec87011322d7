#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"
#include "Representation/UI/Windows/LevelEnd/PaymentPerWin.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Ends a session that was won. The stage counts as done, and its gems are paid, as soon as the
/// screen is up: the win command opens it before it saves, so a close on it loses neither. Shown
/// again for the same win, it pays nothing more.
class SessionFinishScreen final : public Common::Popup {
 public:
  /// Goes to the main screen, once for each showing however often it is called. It pays nothing.
  void OnContinueClick();

  void Describe(Engine::MemberTable& members) override;

 private:
  static constexpr int CoinsPerGem = 10;

  void OnWake() override { payment.Listen(*globalEvents); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { payment.Stop(); }
  Engine::Task<> Leave();

  Engine::Ref<Engine::TextLabel> gemLabel;
  Engine::Ref<Engine::Button> continueButton;
  bool openCharacterScreen = false;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<UINavigation> uiNavigation;
  Engine::Injected<GlobalEvents> globalEvents;

  PaymentPerWin payment;
  /// What this win paid.
  int gemAmount = 0;
  bool leaving = false;
  Engine::Subscription continueClicked;
};

}  // namespace Representation::UI::Windows
