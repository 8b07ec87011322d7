#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "GameModel/LevelData/LevelInfo.h"
#include "Representation/UI/Services.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Windows {

/// The row that says what the level just played pays. Throws when the tables have none.
const GameModel::LevelData::LevelInfo& LevelRewards(const Configs& configs, const Player& player);

/// Shows the coins that the level would have paid, each time it is enabled.
class PendingRewardLabel final : public Engine::Component {
 public:
  void UpdateView();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { UpdateView(); }

  Engine::Ref<Engine::TextLabel> label;
  std::string rewardFormat = "{0}";
  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::Windows
