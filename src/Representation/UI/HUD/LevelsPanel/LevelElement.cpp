/*
 * Shows one level's kind and progress. The kind is looked up only when UpdateLevelType is called,
 * after LevelNumber has been set, while the fill and the pointer are compared with the session's
 * current level every frame.
 */
#include "Representation/UI/HUD/LevelsPanel/LevelElement.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace Representation::UI::HUD::LevelsPanel {

using namespace Engine;

void LevelElement::Describe(MemberTable& members) {
  members.Field("indicatorCurrentLevel", indicatorCurrentLevel);
  members.Field("commonComplete", commonComplete);
  members.Field("uncommonComplete", uncommonComplete);
  members.Field("commonLevel", commonLevel);
  members.Field("shopLevel", shopLevel);
  members.Field("bossLevel", bossLevel);
  members.Field("hardLevel", hardLevel);
  members.Field("blinkCurve", blinkCurve);
  members.Field("pointerCurve", pointerCurve);
  members.Field("pointerAmplitude", pointerAmplitude);
  members.Inject("player", player);
  members.Inject("configs", configs);
}

void LevelElement::OnLink() {
  levelTypeMap = {
      {"Common", commonLevel}, {"Shop", shopLevel}, {"Boss", bossLevel}, {"Hard", hardLevel}};
  // All four pictures are checked here because UpdateLevelType later uses each of them without a
  // test.
  for (const auto& [type, picture] : levelTypeMap) {
    if (!picture) ThrowMissing("picture for the level type", type);
  }
}

const std::string& LevelElement::LevelId() const {
  return player->Session.GeneratedLevels.At(LevelNumber);
}

void LevelElement::UpdateLevelType() {
  if (const auto* levelInfo = configs->LevelInfo.Find(LevelId())) {
    levelType = levelInfo->LevelType;
  } else {
    Log::Warning("No level info for level: " + LevelId());
  }
  // At most one picture stays on. A kind that is not among the four keys turns them all off.
  for (const auto& [type, picture] : levelTypeMap) picture->SetActive(type == levelType);
}

CanvasGroup& LevelElement::Filler() const {
  return IsCommon() ? *commonComplete : *uncommonComplete;
}

void LevelElement::OnFrame() {
  if (LevelNumber <= 0) return;
  const bool current = LevelNumber == player->Session.CurrentLevel;
  const bool passed = LevelNumber < player->Session.CurrentLevel;
  // Both fillers are cleared first, since a marker that is reused may have changed its kind and
  // would leave the other one lit.
  commonComplete->Alpha = uncommonComplete->Alpha = 0;
  if (passed) Filler().Alpha = 1;
  // With level 3 current, level 2 is full, level 3 follows the curve and level 4 stays empty.
  if (current) Filler().Alpha = blinkCurve.Evaluate(Time::Now());

  indicatorCurrentLevel->SetActive(current);
  // A common level's picture is the smallest, which leaves the pointer more room to bob.
  const float reach = (IsCommon() ? 2.F : 1.F) * pointerAmplitude;
  // With the default amplitude of 30, a curve value of 0.5 lifts the pointer by 30 on a common
  // level and by 15 on another.
  indicatorCurrentLevel->GetTransform().SetLocalPosition(Axis::Up * reach *
                                                         pointerCurve.Evaluate(Time::Now()));
}

}  // namespace Representation::UI::HUD::LevelsPanel
