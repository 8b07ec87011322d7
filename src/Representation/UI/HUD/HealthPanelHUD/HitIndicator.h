#pragma once

#include <string_view>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HealthPanelHUD/HitFade.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::HealthPanelHUD {

/// Flashes the screen when the player is hurt, the more strongly the less health is left.
class HitIndicator final : public Engine::Component {
 public:
  Engine::Ref<GameModel::Actors::Actor> PlayerActor() const;
  float DamageAlpha() const { return healthInfluence * HitFade(damageTime, duration); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void WatchPlayer();
  void OnEffect(std::string_view effectName);

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  /// The share of health lost is held between these two before the curve makes a strength of it.
  float minAlpha = 0.4F;
  float maxAlpha = 0.7F;
  float duration = 0.5F;
  Engine::Curve influenceCurve = Engine::Curve::Linear(0, 0, 1, 1);
  Engine::Injected<Level> level;
  Engine::Injected<GlobalEvents> globalEvents;
  float damageTime = NeverHit;
  float healthInfluence = 0;
  Engine::Subscriptions refreshes;
  Engine::Subscription playerEffects;
};

}  // namespace Representation::UI::HUD::HealthPanelHUD
