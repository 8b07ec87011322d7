#pragma once

#include <string>

#include "Representation/UI/Common/Buttons/FlowButton.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common::Buttons {

/// Closes the popup on top. On the main screen it quits, and with no popup it goes there.
class BackButton final : public FlowButton {
 public:
  Engine::Task<> Back();

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override { return Back(); }

  Engine::Injected<GlobalCommands> globalCommands;
};

/// Gives up the session and goes to the main screen.
class HomeButton final : public FlowButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  bool openCharacterScreen = false;
  Engine::Injected<UINavigation> uiNavigation;
  Engine::Injected<GlobalCommands> globalCommands;
};

/// What becomes of the popups that are open already.
enum class OpenMode {
  Additive,  ///< They stay below the new one.
  Replace,   ///< The top one closes first.
  FromMain,  ///< All but the bottom one close.
};

/// Opens a popup, and tells the analytics once it is up.
class OpenPopupButton final : public FlowButton {
 public:
  Engine::Task<> OpenPopup();

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override { return OpenPopup(); }

  std::string popupId;
  OpenMode openMode = OpenMode::Additive;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
};

}  // namespace Representation::UI::Common::Buttons
