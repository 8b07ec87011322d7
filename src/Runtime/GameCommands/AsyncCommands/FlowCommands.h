#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"

namespace Runtime::GameCommands::Commands {
class ActivatePlayer;
class SaveGame;
}  // namespace Runtime::GameCommands::Commands

namespace Runtime::GameCommands::AcyncCommands {

/// Applies the session's pending level and hearts, saves, and swaps the level's scene.
class RefreshLevel final : public Utils::Commands::AsyncCommand {
 public:
  Engine::Task<> Execute();
  void Describe(Engine::MemberTable& members);

 private:
  void ApplyPendingProgress();

  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<SoundEffectsService> soundsService;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
  Engine::Injected<AttributionAnalytics> attributionAnalytics;
  Engine::Injected<Commands::SaveGame> saveGame;
};

/// Refreshes behind the loading screen and gives the player control: the way both to retry a
/// level and to go on to the next.
class RestartLevel final : public Utils::Commands::AsyncCommand {
 public:
  Engine::Task<> Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<RefreshLevel> refreshLevel;
  Engine::Injected<Commands::ActivatePlayer> activatePlayer;
};

/// Starts a new session, whose first level waits behind the main screen. The run under way, if
/// any, ends with the old one, but what is left of its kit comes with the next run.
class ToMainScreen final : public Utils::Commands::AsyncCommand {
 public:
  Engine::Task<> Execute();
  void Describe(Engine::MemberTable& members);

 private:
  void StartNewSession();

  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<LevelGenerationUtils> levelGenerationUtils;
  Engine::Injected<RunKitUtils> runKitUtils;
  Engine::Injected<RefreshLevel> refreshLevel;
  Engine::Injected<Commands::ActivatePlayer> activatePlayer;
};

/// Closes the popup on top. From a level it leads to the main screen, and from there it quits.
class UIBack final : public Utils::Commands::AsyncCommand {
 public:
  Engine::Task<> Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<ToMainScreen> toMainScreen;
};

}  // namespace Runtime::GameCommands::AcyncCommands
