#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HealthPanelHUD/HitFade.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::HealthPanelHUD {

/// A bar that follows an actor with the health it had just after a hit, fades, and switches itself
/// off, which frees it for the next hit.
class HealthBarIndicator final : public Engine::Component {
 public:
  Engine::Ref<GameModel::Actors::Actor> Actor;

  void Show();
  float DamageAlpha() const { return HitFade(damageTime, duration); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override { Follow(); }
  void OnLateFrame() override { Follow(); }
  void Follow();

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  float duration = 0.5F;
  Engine::Ref<Engine::RectTransform> anchor;
  Engine::Ref<Engine::Slider> slider;
  Engine::Injected<Engine::Camera> playerCamera;
  Engine::Injected<Engine::RectTransform> canvasRect;
  float damageTime = NeverHit;
};

/// Hands out the bars below it to the actors of certain sides, when they are hurt or healed.
class HealthBarCanvas final : public Engine::Component {
 public:
  void UpdateSubscriptions();
  /// Forgets those that have left the level too: the next level reuses their names.
  void ClearSubscriptions() { effectReactions.Clear(); }
  /// Shows nothing while every bar is in use.
  void ReactToHit(GameModel::Actors::Actor& actor);

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override;

  std::vector<std::string> includedAffiliations;
  Engine::Injected<Level> level;
  Engine::Injected<GlobalEvents> globalEvents;
  std::vector<Engine::Ref<HealthBarIndicator>> healthBarPool;
  Engine::OrderedSet<std::string> includedAffiliationsSet;
  Engine::OrderedMap<std::string, Engine::Subscription> effectReactions;
  Engine::Subscriptions subscriptions;
};

}  // namespace Representation::UI::HUD::HealthPanelHUD
