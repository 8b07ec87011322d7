/*
 * Stores the player record when a frame ends, either because Execute asked for it or because a
 * failed write is due again.
 */
#include "Runtime/GameCommands/Commands/SaveGame.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "GameModel/PlayerData/Player.h"
#include "Utils/EngineUtils/Saves/DateTime.h"

namespace Runtime::GameCommands::Commands {

using namespace Engine;

SaveGame::SaveGame()
    : frameEnded(World::FrameEnded().Subscribe([this] {
        // The request is cleared before the store. Both reasons together still make one store, as
        // the second is not even tested when the first holds.
        if (std::exchange(due, false) || RetryDue()) Store();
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
  const bool failed =
      localSaves->LastWriteFailure() != Utils::EngineUtils::Saves::WriteFailure::None;
  // A failure at second 100 sets the next try to 103; a success clears it.
  retryAt = failed ? std::optional(Time::UnscaledNow() + RetryInterval) : std::nullopt;
}

bool SaveGame::RetryDue() const { return retryAt && Time::UnscaledNow() >= *retryAt; }

}  // namespace Runtime::GameCommands::Commands
