#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace GameModel::Actors {
class StateEffectBehaviour;
}

namespace Representation::UI::HUD::TargetLockPanel {

/// A numbered frame around a target.
class TargetLockFrame final : public Engine::Component {
 public:
  /// With no actor it hides.
  void UpdateActor(const GameModel::Actors::Actor* actor, int priority);
  Engine::Vec2 GetCanvasPosition(Engine::Vec3 worldPosition) const;

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Ref<Engine::TextLabel> priorityLabel;
  Engine::Ref<Engine::RectTransform> anchor;
  Engine::Injected<Engine::Camera> playerCamera;
  Engine::Injected<Engine::RectTransform> mainCanvasRect;
};

/// Numbers the frames below it while the player aims automatically. It gives them no targets, so
/// they stay hidden: the turning of the player already shows who is aimed at.
class TargetLockCanvas final : public Engine::Component {
 public:
  std::vector<Engine::Ref<TargetLockFrame>> TargetFramesPool;
  /// Empty when the player has no such state.
  Engine::Ref<GameModel::Actors::StateEffectBehaviour> AutoAim;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override { UpdateFrames(); }
  void OnFrame() override { UpdateFrames(); }
  void UpdateFrames();

  Engine::Injected<Level> level;
  /// For choosing targets, which it does not do.
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::OrderedSet<std::string> includedAffiliationsSet;
};

}  // namespace Representation::UI::HUD::TargetLockPanel
