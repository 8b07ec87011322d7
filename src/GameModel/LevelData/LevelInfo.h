#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"

namespace GameModel::LevelData {

/// One slot in the sessions of a stage.
struct LevelInfo {
  int LevelNumber = 0;  ///< Its place in the session, from 1.
  int GemReward = 0;
  int CoinReward = 0;
  int Type = 0;                              ///< The stage.
  Engine::OrderedSet<std::string> LevelSet;  ///< The scenes that may fill it.
};

/// The coins that the death of one kind of enemy is worth.
struct Bounty {
  std::string ActorId;
  int Reward = 0;
};

}  // namespace GameModel::LevelData
