/*
 * Pops up a health bar over an actor that has just been hurt or healed. HealthBarCanvas listens to
 * the effects of the actors on the chosen sides, takes an idle bar from its pool, gives it the
 * actor and shows it; HealthBarIndicator then follows the actor until it has faded. Whether a bar
 * is free is told only by its object being inactive, so no separate list has to be kept.
 */
#include "Representation/UI/HUD/HealthPanelHUD/HealthBarCanvas.h"

#include <algorithm>
#include <string_view>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Representation::UI::HUD::HealthPanelHUD {

using namespace Engine;
using namespace GameModel::Attributes;

void HealthBarIndicator::Describe(MemberTable& members) {
  members.Field("canvasGroup", canvasGroup);
  members.Field("duration", duration);
  members.Field("anchor", anchor);
  members.Field("slider", slider);
  members.Inject("playerCamera", playerCamera);
  members.Inject("canvasRect", canvasRect);
}

// Actor must be set before the call and must have attributes, since the health is read from them
// at once.
void HealthBarIndicator::Show() {
  // Stamped first: a bar that wakes with nothing to show goes straight back to the pool.
  damageTime = Time::Now();
  const auto health = Durability_Health(Actor->Attributes);
  // The slider takes a fraction: 30 health of 120 gives 0.25. It is set once for each hit and not
  // while the bar follows.
  slider->SetValue(health->Value() / health->MaxValue());
  // The latest bar covers the earlier ones over the same actor.
  Object().SetParent(*Object().Parent(), Keep::LocalPose);
  Object().SetActive(true);
}

void HealthBarIndicator::Follow() {
  canvasGroup->Alpha = DamageAlpha();
  // If the actor is gone, the bar stays at its last place and fades there.
  if (Actor) {
    anchor->AnchoredPosition =
        ProjectToCanvas(*playerCamera, *canvasRect, Actor->GetTransform().Position());
  }
  // Switching the object off is what returns the bar to the pool, as ReactToHit looks for inactive
  // ones.
  if (canvasGroup->Alpha == 0) Object().SetActive(false);
}

void HealthBarCanvas::Describe(MemberTable& members) {
  members.Field("includedAffiliations", includedAffiliations);
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
}

void HealthBarCanvas::OnLink() {
  healthBarPool = Object().GetComponentsInChildren<HealthBarIndicator>();
}

void HealthBarCanvas::OnWake() {
  // The set has to be filled before UpdateSubscriptions runs at the end, which picks the actors by
  // it.
  for (const std::string& side : includedAffiliations) includedAffiliationsSet.Add(side);
  subscriptions += globalEvents->LevelRefreshFinish.Subscribe([this] { UpdateSubscriptions(); });
  subscriptions += globalEvents->LevelRefreshStarted.Subscribe([this] { ClearSubscriptions(); });
  // Takes in the actors that are already in the level, for which no refresh may be announced any
  // more.
  UpdateSubscriptions();
}

void HealthBarCanvas::OnDestroy() {
  subscriptions.Clear();
  ClearSubscriptions();
}

void HealthBarCanvas::UpdateSubscriptions() {
  for (const auto& [id, actor] : level->Actors) {
    // Skipping the ids already known lets this run again after a refresh without one hit being
    // answered twice.
    if (!actor || !actor->Attributes || effectReactions.Contains(id)) continue;
    if (!includedAffiliationsSet.Contains(ActorInfo_Affiliation(actor->Attributes).ValueOr(""))) {
      continue;
    }
    // The reaction holds the actor by plain reference, which works because it is called from that
    // actor's own event.
    const auto react = [this, &watched = *actor](std::string_view effect) {
      if (effect == "Damage" || effect == "Heal") ReactToHit(watched);
    };
    effectReactions.Set(id, actor->OnEffect.Subscribe(react));
  }
}

void HealthBarCanvas::ReactToHit(GameModel::Actors::Actor& actor) {
  // Each hit takes a fresh bar, even when the actor still has one showing. If the pool has none
  // idle, the hit goes without a bar.
  const auto bar = std::ranges::find_if(
      healthBarPool, [](const auto& candidate) { return !candidate->Object().ActiveSelf(); });
  if (bar == healthBarPool.end() || !actor.Attributes) return;
  (*bar)->Actor = actor;
  (*bar)->Show();
}

}  // namespace Representation::UI::HUD::HealthPanelHUD
