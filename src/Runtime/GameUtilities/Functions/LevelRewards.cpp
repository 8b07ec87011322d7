#include "Runtime/GameUtilities/Functions/LevelRewards.h"

#include <cstddef>

#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace Runtime::GameUtilities::Functions {

const GameModel::LevelData::LevelInfo& LevelRewards(const Configs& configs, const Player& player) {
  const auto& slots = configs.Levels.At(player.Session.CurrentStage);
  return slots.at(static_cast<std::size_t>(player.Session.CurrentLevel) - 1);
}

}  // namespace Runtime::GameUtilities::Functions
