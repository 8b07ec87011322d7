#include "Representation/UI/Common/StageLabels.h"

#include <iterator>
#include <string>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"

using namespace Engine;

namespace Representation::UI::Common {

void LevelLabel::OnFrame() { HUD::ShowNumber(*text, player->Session.CurrentLevel, "Level {0}"); }

void LevelLabel::Describe(MemberTable& members) {
  members.Field("text", text);
  members.Inject("player", player);
}

void StageController::SetState() {
  const int stage = player->Session.CurrentStage;
  for (int i = 0; i < std::ssize(stages); ++i) stages[i]->SetActive(i + 1 == stage);
  if (stage < 1 || stage > std::ssize(stages)) {
    ThrowMissing("picture of stage", std::to_string(stage));
  }
  HUD::ShowNumber(*label, stage, "MISSION {0}");
  labelLevelName->SetText(stage == 1 ? "Jungle" : stage == 2 ? "Desert" : "Base");
}

void StageController::Describe(MemberTable& members) {
  members.Field("stages", stages);
  members.Field("label", label);
  members.Field("labelLevelName", labelLevelName);
  members.Inject("player", player);
}

}  // namespace Representation::UI::Common
