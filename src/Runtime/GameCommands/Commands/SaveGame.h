#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"
#include "Utils/EngineUtils/Saves/ISaves.h"

namespace Runtime::GameCommands::Commands {

/// Stamps the player record with the time and the version, and stores it.
class SaveGame final : public Utils::Commands::Command {
 public:
  static constexpr const char* Key = "Player";

  void Execute();
  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Player> player;
  Engine::Injected<Utils::EngineUtils::Saves::ILocalSaves> localSaves;
  Engine::Injected<Utils::EngineUtils::Saves::ICloudSaves> cloudSaves;
};

}  // namespace Runtime::GameCommands::Commands
