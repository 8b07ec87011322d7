/*
 * Connects and disconnects the same player input, so both calls need the injected game data.
 */
#include "Runtime/Behaviours/Body/PlayerControl.h"

#include "GameModel/Game/GameData.h"

namespace Runtime::Behaviours {

void PlayerControl::OnApply() { Input().ConnectTo(gameData->PlayerInput); }

void PlayerControl::OnRemove() { Input().DisconnectFrom(gameData->PlayerInput); }

}  // namespace Runtime::Behaviours
