#pragma once

#include <tuple>

#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Input/InputData.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"

namespace GameModel::Game {

/// The root of the game's state. Each member is also a service.
class GameData {
 public:
  auto PublicMembers() { return std::tie(Player, PlayerInput, Level, Configs, Navigation); }

  PlayerData::Player Player;
  /// What the player's fingers say. The player's actor follows it while it runs `PlayerControl`.
  InputData PlayerInput;
  LevelData::Level Level;
  GameConfigs::Configs Configs;
  UIModel::UINavigation Navigation;
};

}  // namespace GameModel::Game
