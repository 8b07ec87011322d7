#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/LevelEndCheck/LevelConditionSet.h"
#include "Runtime/Services.h"

namespace Runtime::GameCommands::Commands {
class LoseLevel;
class WinLevel;
}  // namespace Runtime::GameCommands::Commands

namespace Runtime::LevelEndCheck {

/// Ends its level once: it polls until a win set or a lose set holds, and again after a revive.
class LevelEndChecker final : public Engine::Component {
 public:
  /// One test, in which a win goes before a loss. True when it ended the level.
  bool CheckConditions();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { subscriptions.Clear(); }

  void OnEffect(std::string_view id);
  void BeginChecking();
  Engine::Task<> CheckUntilEnded();

  /// When off, it starts polling only after a revive.
  bool automatic = true;
  /// Seconds of game time between tests.
  float checkRate = 0.5F;
  std::vector<LevelConditionSet> winConditionSets;
  std::vector<LevelConditionSet> loseConditionSets;

  Engine::Injected<Level> level;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<GameCommands::Commands::WinLevel> winLevel;
  Engine::Injected<GameCommands::Commands::LoseLevel> loseLevel;

  /// The level runs on while the popups close, but nothing in it counts any more.
  bool levelIsLeaving = false;
  Engine::Subscriptions subscriptions;
};

}  // namespace Runtime::LevelEndCheck
