#pragma once

#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace GameModel::LevelData {

struct StageData {
  void DescribeSaved(auto& members) { members.Member("StageStatus", StageStatus); }

  /// Which stages are done. A stage opens when the one before it is, hence a stage 0.
  Utils::EngineUtils::Serialization::UDictionary<int, bool> StageStatus{{0, true}, {1, false}};
};

}  // namespace GameModel::LevelData
