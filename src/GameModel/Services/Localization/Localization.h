#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Data/MemberTable.h"

namespace GameModel::GameConfigs {
class Configs;
}

namespace GameModel::PlayerData {
class Player;
}

namespace GameModel::Services {

class Localization {
 public:
  /// The text in the player's language, else in English, else the key itself, so that no label is
  /// ever blank. An unknown key logs a warning.
  std::string GetTranslation(std::string_view localizationKey) const;
  void UpdateTranslations() const { LocalizationUpdate.Raise(); }

  void Describe(Engine::MemberTable& members);

  Engine::Event<> LocalizationUpdate;

 private:
  Engine::Injected<GameConfigs::Configs> configs;
  Engine::Injected<PlayerData::Player> player;
};

}  // namespace GameModel::Services
