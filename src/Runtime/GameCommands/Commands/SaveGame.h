#pragma once

#include <optional>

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
///
/// While the last store did not reach the storage, it is tried again every few seconds of real
/// time, paused or not, so that what a screen shows as earned is written as soon as the storage
/// takes it, even if nothing else asks for a save.
class SaveGame final : public Utils::Commands::Command {
 public:
  static constexpr const char* Key = "Player";
  /// Seconds of real time between the tries of a store that failed. Each writes the whole store.
  static constexpr float RetryInterval = 3;

  SaveGame();

  void Execute() { due = true; }
  void Describe(Engine::MemberTable& members);

 private:
  void Store();
  bool RetryDue() const;

  Engine::Injected<Player> player;
  Engine::Injected<Utils::EngineUtils::Saves::ILocalSaves> localSaves;
  Engine::Injected<Utils::EngineUtils::Saves::ICloudSaves> cloudSaves;
  bool due = false;
  /// Real time, in seconds.
  std::optional<float> retryAt;
  Engine::Subscription frameEnded;
};

}  // namespace Runtime::GameCommands::Commands
