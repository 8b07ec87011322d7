#pragma once

#include <string>

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"
#include "Utils/EngineUtils/Saves/ISaves.h"

namespace Runtime::GameCommands::AcyncCommands {

/// Reads the stored record into the live player, or the starter's when there is none to read.
/// Whatever in the record would make the game unplayable is mended, and the rest kept.
class LoadGame final : public Utils::Commands::AsyncCommand {
 public:
  Engine::Task<> Execute();
  void Describe(Engine::MemberTable& members);

 private:
  void MendAmounts();
  void MendCharacter(const Player& starter);
  void MendWeapons(const Player& starter);
  bool IsPlayable(const std::string& id) const;

  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<UpgradeUtils> upgradeUtils;
  Engine::Injected<RunKitUtils> runKitUtils;
  Engine::Injected<Utils::EngineUtils::Saves::ILocalSaves> localSaves;
  Engine::Injected<Utils::EngineUtils::Saves::ICloudSaves> cloudSaves;
};

}  // namespace Runtime::GameCommands::AcyncCommands
