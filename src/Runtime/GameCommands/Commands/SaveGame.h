#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"
#include "Utils/EngineUtils/Saves/ISaves.h"

namespace Runtime::GameCommands::Commands {

/// Stamps the player record with the time and the version, and stores it at the end of the frame
/// that asks: however often a frame asks, the record is stored once. A flush to a phone's storage
/// can take tens of milliseconds, and a won level pulls in many gems at once. A kill after that
/// frame loses nothing.
class SaveGame final : public Utils::Commands::Command {
 public:
  static constexpr const char* Key = "Player";

  SaveGame();

  void Execute() { due = true; }
  void Describe(Engine::MemberTable& members);

 private:
  void Store();

  Engine::Injected<Player> player;
  Engine::Injected<Utils::EngineUtils::Saves::ILocalSaves> localSaves;
  Engine::Injected<Utils::EngineUtils::Saves::ICloudSaves> cloudSaves;
  bool due = false;
  Engine::Subscription frameEnded;
};

}  // namespace Runtime::GameCommands::Commands
