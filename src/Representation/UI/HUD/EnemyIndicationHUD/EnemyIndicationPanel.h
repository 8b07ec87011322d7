#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::EnemyIndicationHUD {

/// One arrow, whose picture points up.
class EnemyArrow final : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> Rect;
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;
  bool Blinking = false;

 private:
  void OnLink() override;
  void OnFrame() override;

  Engine::Ref<Engine::Animator> animator;
};

}  // namespace Representation::UI::HUD::EnemyIndicationHUD

/// Rings the player with an arrow for each enemy that is near, but not so near as to be obvious.
/// The last few blink.
class EnemyIndicationPanel final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  using Actor = GameModel::Actors::Actor;
  using EnemyArrow = Representation::UI::HUD::EnemyIndicationHUD::EnemyArrow;

  void OnFrame() override;

  void UpdateArrow(const Actor& enemy, Engine::Vec3 playerPosition);
  void PlaceArrow(EnemyArrow& arrow, Engine::Vec3 from, Engine::Vec3 direction) const;
  void RemoveArrow(const std::string& enemyId);

  Engine::Template arrowTemplate;
  float maxRange = 25;
  Engine::Injected<Engine::Camera> mainCamera;
  Engine::Injected<Engine::RectTransform> mainCanvasRect;
  Engine::Injected<Runtime::Level> level;

  struct Entry {
    Engine::Ref<EnemyArrow> arrow;
    bool inRange = false;
  };
  Engine::OrderedMap<std::string, Entry> enemyArrows;
  std::vector<Engine::Ref<Actor>> enemies;
};
