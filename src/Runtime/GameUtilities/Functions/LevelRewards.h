#pragma once

#include "GameModel/LevelData/LevelInfo.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

/// The row that says what the session's current level pays. Throws when the tables have none.
const GameModel::LevelData::LevelInfo& LevelRewards(const Configs& configs, const Player& player);

}  // namespace Runtime::GameUtilities::Functions
