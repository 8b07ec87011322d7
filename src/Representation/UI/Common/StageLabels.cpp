/*
 * Copies the level and the stage of the player's session into labels and pictures. Both components
 * read the session anew on each frame, so a change shows without any event.
 */
#include "Representation/UI/Common/StageLabels.h"

#include <iterator>
#include <string>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "Representation/ShowNumber.h"

namespace Representation::UI::Common {

using namespace Engine;

void LevelLabel::Describe(MemberTable& members) {
  members.Field("text", text);
  members.Inject("player", player);
}

void LevelLabel::OnFrame() { ShowNumber(*text, player->Session.CurrentLevel, "Level {0}"); }

void StageController::Describe(MemberTable& members) {
  members.Field("stages", stages);
  members.Field("label", label);
  members.Field("labelLevelName", labelLevelName);
  members.Inject("player", player);
}

void StageController::SetState() {
  const int stage = player->Session.CurrentStage;
  // Stages count from 1 and the list from 0: stage 2 shows stages[1] and hides the others. A stage
  // outside the list hides them all before the check below throws.
  for (int i = 0; i < std::ssize(stages); ++i) stages[i]->SetActive(i + 1 == stage);
  if (stage < 1 || stage > std::ssize(stages)) {
    ThrowMissing("picture of stage", std::to_string(stage));
  }
  ShowNumber(*label, stage, "MISSION {0}");
  // Each stage from 3 on is named "Base".
  labelLevelName->SetText(stage == 1 ? "Jungle" : stage == 2 ? "Desert" : "Base");
}

}  // namespace Representation::UI::Common
