#pragma once

#include <string>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::LevelsPanel {

/// One level on the strip: its kind, filled once it is passed, blinking while it is the current.
class LevelElement final : public Engine::Component {
 public:
  /// From 1; anything less stands for no level.
  int LevelNumber = 0;

  const std::string& LevelId() const;
  /// Keeps the last kind, with a warning, for a level that the tables do not describe.
  void UpdateLevelType();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;
  bool IsCommon() const { return levelType == "Common"; }
  Engine::CanvasGroup& Filler() const;

  /// The pointer.
  Engine::Ref<Engine::SceneObject> indicatorCurrentLevel;
  /// The fillers of a common level and of any other.
  Engine::Ref<Engine::CanvasGroup> commonComplete;
  Engine::Ref<Engine::CanvasGroup> uncommonComplete;
  Engine::Ref<Engine::SceneObject> commonLevel;
  Engine::Ref<Engine::SceneObject> shopLevel;
  Engine::Ref<Engine::SceneObject> bossLevel;
  Engine::Ref<Engine::SceneObject> hardLevel;
  /// Both run over game time.
  Engine::Curve blinkCurve;
  Engine::Curve pointerCurve;
  float pointerAmplitude = 30;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;

  Engine::OrderedMap<std::string, Engine::Ref<Engine::SceneObject>> levelTypeMap;
  std::string levelType = "Common";
};

}  // namespace Representation::UI::HUD::LevelsPanel
