#pragma once

#include "Representation/UI/Common/Buttons/FlowButton.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common::Buttons {

/// Starts a run on the level that is loaded.
class PlayButton : public FlowButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  Engine::Injected<GlobalCommands> globalCommands;
};

/// The main screen's way into the armory. Only a run carries what is bought there, so it starts the
/// run first, and the armory offers the way back to the main screen.
class ArmoryButton final : public FlowButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
};

/// Starts the run over where it stands, from what the player owns for good.
class RestartButton final : public PlayButton {};

/// Loads the level afresh.
class RestartPopupButton final : public FlowButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  Engine::Injected<GlobalCommands> globalCommands;
};

/// Starts a session of one stage. It is locked until the stage before that one is done.
class StageButton final : public FlowButton {
 public:
  Engine::Task<> Click();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  Engine::Task<> Run() override { return Click(); }

  int nextStageNumber = 1;
  /// Optional: shown while the stage is locked.
  Engine::Ref<Engine::SceneObject> lockIcon;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
};

}  // namespace Representation::UI::Common::Buttons
