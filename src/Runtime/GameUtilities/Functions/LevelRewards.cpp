/*
 * Reads the gems and coins of the current level from its row in the stage's table.
 */
#include "Runtime/GameUtilities/Functions/LevelRewards.h"

#include <cstddef>

#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace Runtime::GameUtilities::Functions {

Payment LevelPay(const Configs& configs, const Player& player) {
  const auto& slots = configs.Levels.At(player.Session.CurrentStage);
  // Levels count from 1 and rows from 0: level 1 reads row 0. Level 0 would wrap to a huge index,
  // which at() rejects.
  const auto& level = slots.at(static_cast<std::size_t>(player.Session.CurrentLevel) - 1);
  return {.Gems = level.GemReward, .Coins = level.CoinReward};
}

}  // namespace Runtime::GameUtilities::Functions
