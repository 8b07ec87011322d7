#include "Runtime/GameCommands/Commands/SaveGame.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Scene/World.h"
#include "GameModel/PlayerData/Player.h"
#include "Utils/EngineUtils/Saves/DateTime.h"

namespace Runtime::GameCommands::Commands {

using namespace Engine;

SaveGame::SaveGame()
    : frameEnded(World::FrameEnded().Subscribe([this] {
        if (std::exchange(due, false)) Store();
      })) {}

void SaveGame::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("localSaves", localSaves);
  members.Inject("cloudSaves", cloudSaves);
}

void SaveGame::Store() {
  player->SaveTime = Utils::EngineUtils::Saves::DateTime::Now();
  player->Version = Application::Version();
  localSaves->Update(Key, *player).Forget();
}

}  // namespace Runtime::GameCommands::Commands
