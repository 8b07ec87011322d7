#pragma once

#include "Representation/UI/Common/Buttons/FlowButton.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common {

/// Starts a run on the level that is loaded.
class PlayButton : public FlowButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  Engine::Injected<GlobalCommands> globalCommands;
};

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
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  Engine::Task<> Run() override;

  int nextStageNumber = 1;
  /// Optional: shown while the stage is locked.
  Engine::Ref<Engine::SceneObject> lockIcon;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
};

}  // namespace Representation::UI::Common
