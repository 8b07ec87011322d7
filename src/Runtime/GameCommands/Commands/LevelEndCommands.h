#pragma once

#include <string>

#include "Engine/Data/MemberTable.h"
#include "Runtime/GameUtilities/Functions/LevelRewards.h"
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
  /// A finish and a game over end the run, and its kit.
  Engine::Injected<RunKitUtils> runKitUtils;
};

/// Moves the session on to its next level, or finishes it after the last. It pays the win before
/// it saves, so that a close on the screen that follows loses nothing of it. The loot that still
/// lies about or flies in is paid as the victory is announced, so the win counts it too.
class WinLevel final : public LevelEndCommand {
 public:
  static constexpr int CoinsPerGem = 10;

  void Execute();
  void Describe(Engine::MemberTable& members);

  /// Of the latest win; nothing before the first. The level-end screens show it, and pay nothing
  /// themselves.
  const GameUtilities::Functions::Payment& Paid() const { return paid; }

 private:
  /// A level pays its gems and coins. The session's last pays its gems and a gem for every ten
  /// coins of the session instead, and marks the stage as done.
  void Pay(bool sessionGoesOn);

  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<Configs> configs;
  GameUtilities::Functions::Payment paid;
};

/// Takes a heart. A loss with no heart left to take ends the run.
class LoseLevel final : public LevelEndCommand {
 public:
  void Execute();
};

}  // namespace Runtime::GameCommands::Commands
