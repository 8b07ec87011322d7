/*
 * Flashes the screen when a Damage effect reaches the player. The effect only stores a time and a
 * strength, and every frame works out the alpha from both, so a new hit restarts the fade. The
 * subscription to the player lasts from the end of one level refresh to the start of the next.
 */
#include "Representation/UI/HUD/HealthPanelHUD/HitIndicator.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Representation::UI::HUD::HealthPanelHUD {

using namespace Engine;

void HitIndicator::Describe(MemberTable& members) {
  members.Field("canvasGroup", canvasGroup);
  members.Field("minAlpha", minAlpha);
  members.Field("maxAlpha", maxAlpha);
  members.Field("duration", duration);
  members.Field("influenceCurve", influenceCurve);
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
}

Ref<GameModel::Actors::Actor> HitIndicator::PlayerActor() const {
  return FindActor(*level, Runtime::Level::PlayerId);
}

void HitIndicator::OnWake() {
  refreshes += globalEvents->LevelRefreshFinish.Subscribe([this] { WatchPlayer(); });
  refreshes += globalEvents->LevelRefreshStarted.Subscribe([this] { playerEffects.Clear(); });
}

void HitIndicator::WatchPlayer() {
  const auto player = PlayerActor();
  if (!player) return;
  playerEffects = player->OnEffect.Subscribe([this](std::string_view id) { OnEffect(id); });
}

void HitIndicator::OnEffect(std::string_view effectName) {
  if (effectName != "Damage" || !PlayerActor()) return;
  const auto health = GameModel::Attributes::Durability_Health(PlayerActor()->Attributes);
  // A maximum of zero counts as all health lost, which also avoids dividing by it.
  const float lost = health->MaxValue() > 0 ? 1 - health->Value() / health->MaxValue() : 1;
  damageTime = Time::Now();
  // With the default limits, 80 of 100 health gives 0.2, raised to 0.4, and 10 of 100 gives 0.9,
  // cut to 0.7.
  healthInfluence = influenceCurve.Evaluate(glm::clamp(lost, minAlpha, maxAlpha));
}

void HitIndicator::OnFrame() { canvasGroup->Alpha = DamageAlpha(); }

}  // namespace Representation::UI::HUD::HealthPanelHUD
