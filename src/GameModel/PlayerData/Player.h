#pragma once

#include <string>

#include "GameModel/LevelData/StageData.h"
#include "GameModel/PlayerData/Inventory.h"
#include "GameModel/PlayerData/SessionProgression.h"
#include "GameModel/PlayerData/Settings.h"
#include "Utils/EngineUtils/Saves/DateTime.h"

namespace GameModel::PlayerData {

/// Everything that the game keeps about the person playing: the record that is saved.
class Player {
 public:
  /// Coins last for a session; gems are kept.
  Inventory::Item Coins() { return SessionInventory.GetItem("Coin"); }
  Inventory::Item Gems() { return GlobalInventory.GetItem("Gem"); }

  /// Takes over a saved or predefined record, but for its language and most of its session. The
  /// two share nothing afterwards, and those who listen to this one's inventories go on hearing.
  void CopyFrom(const Player& other);

  void DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members);

  /// The predefined player that it started as.
  std::string Id;
  /// The column of the translation table.
  std::string Language = "English";
  std::string CharacterId;
  Inventory GlobalInventory;
  PlayerData::Settings Settings;
  LevelData::StageData StageData;
  SessionProgression Session;
  Inventory SessionInventory;
  std::string SaveTime{Utils::EngineUtils::Saves::DateTime::MinValue};
  std::string Version;
  std::string SystemLang;
  /// The best level number ever reached.
  int MaxLevel = 0;
  /// What gems bought for the run under way, and the run has not used: a close does not end the
  /// run, and the next one carries it.
  Inventory RunKit;
};

}  // namespace GameModel::PlayerData
