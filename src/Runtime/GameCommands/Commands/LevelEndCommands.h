#pragma once

#include <string>

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"

namespace Runtime::GameCommands::Commands {

class SaveGame;

/// What the two ends of a level share.
class LevelEndCommand : public Utils::Commands::Command {
 public:
  void Describe(Engine::MemberTable& members);

 protected:
  /// Tells the analytics which level ended so, and with which weapon in hand.
  void Report(const std::string& levelPrefix, const std::string& weaponSuffix) const;

  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<MobileAnalyticsProvider> analyticsProvider;
  Engine::Injected<Equipment> equipment;
  Engine::Injected<SaveGame> saveGame;
};

/// Moves the session on to its next level, or finishes it after the last.
class WinLevel final : public LevelEndCommand {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<GlobalEvents> globalEvents;
};

/// Takes a heart. A loss with no heart left to take ends the run.
class LoseLevel final : public LevelEndCommand {
 public:
  void Execute();
};

}  // namespace Runtime::GameCommands::Commands
