/*
 * Gathers the game's commands in one registry, so that a caller needs a single object to reach
 * them. The fields are public shared pointers, and a command runs through its own pointer. They
 * fall into two groups by the namespace of their types: Commands first, then AcyncCommands.
 */
#pragma once

#include <memory>
#include <tuple>

#include "Runtime/GameCommands/AsyncCommands/FlowCommands.h"
#include "Runtime/GameCommands/AsyncCommands/LoadGame.h"
#include "Runtime/GameCommands/Commands/LevelEndCommands.h"
#include "Runtime/GameCommands/Commands/PlayerBuildCommands.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameCommands/Commands/SessionCommands.h"
#include "Utils/Commands/CommandsRegistry.h"

namespace Runtime::GameCommands {

/// Every command that moves the game on: `globalCommands->StartGame->Execute()`. Each is also a
/// service of its own.
class GlobalCommands final : public Utils::Commands::CommandsRegistry {
 public:
  GlobalCommands();

  // std::tie makes a tuple of references, so whoever walks it sees the fields themselves, not
  // copies of the pointers. The list is kept by hand: a new command needs an entry here as well as
  // a field, or it is left out of the tuple.
  auto PublicMembers() {
    return std::tie(StartGame, FinishSession, PauseGame, ResumeGame, SaveGame, ActivatePlayer,
                    LoseLevel, WinLevel, UpdatePlayerEquipment, UpdatePlayerLoadout,
                    ApplyLevelRewards, ToMainScreen, RefreshLevel, RestartLevel, NavigateBack,
                    LoadGame);
  }

  std::shared_ptr<Commands::StartGame> StartGame;
  std::shared_ptr<Commands::FinishSession> FinishSession;
  std::shared_ptr<Commands::PauseGame> PauseGame;
  std::shared_ptr<Commands::ResumeGame> ResumeGame;
  std::shared_ptr<Commands::SaveGame> SaveGame;
  std::shared_ptr<Commands::ActivatePlayer> ActivatePlayer;
  std::shared_ptr<Commands::LoseLevel> LoseLevel;
  std::shared_ptr<Commands::WinLevel> WinLevel;
  std::shared_ptr<Commands::UpdatePlayerEquipment> UpdatePlayerEquipment;
  std::shared_ptr<Commands::UpdatePlayerLoadout> UpdatePlayerLoadout;
  std::shared_ptr<Commands::ApplyLevelRewards> ApplyLevelRewards;

  std::shared_ptr<AcyncCommands::ToMainScreen> ToMainScreen;
  std::shared_ptr<AcyncCommands::RefreshLevel> RefreshLevel;
  std::shared_ptr<AcyncCommands::RestartLevel> RestartLevel;
  // The one field whose name differs from that of its type.
  std::shared_ptr<AcyncCommands::UIBack> NavigateBack;
  std::shared_ptr<AcyncCommands::LoadGame> LoadGame;
};

}  // namespace Runtime::GameCommands
