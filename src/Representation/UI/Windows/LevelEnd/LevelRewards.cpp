/*
 * Finds the reward row of the session's current level and writes its coins into a label through a
 * configurable format.
 */
#include "Representation/UI/Windows/LevelEnd/LevelRewards.h"

#include <fmt/format.h>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace Representation::UI::Windows {

using namespace Engine;

const GameModel::LevelData::LevelInfo& LevelRewards(const Configs& configs, const Player& player) {
  // Levels count from 1 and rows from 0, so level 3 reads row 2 of its stage.
  return configs.Levels.At(player.Session.CurrentStage).at(player.Session.CurrentLevel - 1);
}

void PendingRewardLabel::Describe(MemberTable& members) {
  members.Field("label", label);
  members.Field("rewardFormat", rewardFormat);
  members.Inject("configs", configs);
  members.Inject("player", player);
}

void PendingRewardLabel::UpdateView() {
  // The format is a field known only at run time, hence fmt::runtime; a malformed one throws here.
  label->SetText(
      fmt::format(fmt::runtime(rewardFormat), LevelRewards(*configs, *player).CoinReward));
}

}  // namespace Representation::UI::Windows
