#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"

namespace Runtime::GameCommands::Commands {

class SaveGame;

/// Moves the session on to its next level, or finishes it after the last.
class WinLevel final : public Utils::Commands::Command {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
  Engine::Injected<Equipment> equipment;
  Engine::Injected<SaveGame> saveGame;
};

/// Takes a heart. A loss with no heart left to take ends the run.
class LoseLevel final : public Utils::Commands::Command {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
  Engine::Injected<Equipment> equipment;
  Engine::Injected<SaveGame> saveGame;
};

}  // namespace Runtime::GameCommands::Commands
