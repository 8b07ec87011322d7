#pragma once

#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/GameConfigs/Readers/CSVResourceReader.h"

namespace GameModel::GameConfigs::Loaders {

class IConfigLoader {
 public:
  virtual ~IConfigLoader() = default;
  virtual void Load(Configs& configs) = 0;
};

/// Loads the configuration from the tables among the assets.
class ResourceConfigsLoader {
 public:
  /// Never throws: the first fault is logged and ends the loading, and what was read by then stays.
  /// True when there was none.
  bool Load(Configs& configs) const;

 private:
  void LoadTables(Configs& configs) const;

  Readers::CSVResourceReader reader;
};

}  // namespace GameModel::GameConfigs::Loaders
