#include "Representation/UI/Windows/LevelEnd/PendingRewardLabel.h"

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Representation/ShowNumber.h"
#include "Runtime/GameUtilities/Functions/LevelRewards.h"

namespace Representation::UI::Windows {

using namespace Engine;
using Runtime::GameUtilities::Functions::LevelRewards;

void PendingRewardLabel::Describe(MemberTable& members) {
  members.Field("label", label);
  members.Field("rewardFormat", rewardFormat);
  members.Inject("configs", configs);
  members.Inject("player", player);
}

void PendingRewardLabel::UpdateView() {
  ShowNumber(*label, LevelRewards(*configs, *player).CoinReward, rewardFormat);
}

}  // namespace Representation::UI::Windows
