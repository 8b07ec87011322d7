#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"

namespace Runtime::GameCommands::Commands {

class UpdatePlayerEquipment;

/// Hands the player's actor to the player or, to protect it behind a menu, parks it.
/// With no such actor it does nothing.
class ActivatePlayer final : public Utils::Commands::Command {
 public:
  void Execute(bool protect);
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Level> level;
};

/// The Play button: starts a run on the loaded level, with what the player owns for good, the
/// character's starting loadout, and the kit that was bought for a run and is not used up yet.
class StartGame final : public Utils::Commands::Command {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  void GrantStartingLoadout();

  Engine::Injected<Player> player;
  Engine::Injected<Level> level;
  Engine::Injected<Configs> configs;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<UpgradeUtils> upgradeUtils;
  Engine::Injected<RunKitUtils> runKitUtils;
  Engine::Injected<AudioPlayer> audioPlayer;
  Engine::Injected<UpdatePlayerEquipment> updatePlayerEquipment;
  Engine::Injected<ActivatePlayer> activatePlayer;
};

/// Holds game time still. Pauses are counted, so that each holder resumes only its own.
class PauseGame final : public Utils::Commands::Command {
 public:
  void Execute();
};

/// Lets go of one pause. The last gives back the speed that the game ran at, slow motion included.
class ResumeGame final : public Utils::Commands::Command {
 public:
  void Execute();
};

/// Pays the gems and coins of the current level: the reward of a retry that an advertisement
/// paid for. A win pays by itself.
class ApplyLevelRewards final : public Utils::Commands::Command {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
};

/// Announces the end of a session.
class FinishSession final : public Utils::Commands::Command {
 public:
  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<GlobalEvents> globalEvents;
};

}  // namespace Runtime::GameCommands::Commands
