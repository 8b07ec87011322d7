/*
 * Collects an actor's timed bonuses each frame and deals them out to child elements, which draw
 * the picture and the remaining time in their own frame step. The observed status is the one thing
 * passed between the two, so an element needs no knowledge of the actor.
 */
#include "Representation/UI/HUD/StatusPanel.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/ShowNumber.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"

namespace Representation::UI::HUD {

using namespace Engine;

void StatusUI::Describe(MemberTable& members) {
  members.Field("statusPanelAtlas", statusPanelAtlas);
  members.Field("statusPanelImage", statusPanelImage);
  members.Field("statusDuration", statusDuration);
}

void StatusUI::OnFrame() {
  if (!ObservedStatus) return;
  const Sprite sprite = statusPanelAtlas.GetSprite(ObservedStatus->Id());
  // A status whose id has no picture in the atlas leaves both label and picture as they were.
  if (!sprite) return;
  ShowNumber(*statusDuration, ObservedStatus->TimeLeft(), "{0}s");
  statusPanelImage->SetSprite(sprite);
}

void StatusPanel::Describe(MemberTable& members) {
  members.Field("actorID", actorID);
  members.Inject("level", level);
}

void StatusPanel::OnLink() { statusElements = Object().GetComponentsInChildren<StatusUI>(); }

void StatusPanel::OnFrame() {
  const auto actor = FindActor(*level, actorID);
  // With no actor the slots are not refilled, so they keep the statuses they were last given.
  if (!actor) return;
  statuses.clear();
  for (const auto& [id, effect] : actor->RunningEffects) {
    // Effects of other kinds fail the cast and take no slot.
    if (auto* status = dynamic_cast<Runtime::Behaviours::StatusBonus*>(effect.get())) {
      statuses.emplace_back(status);
    }
  }
  FillSlots(statusElements, statuses,
            [](StatusUI& element, const auto& status) { element.ObservedStatus = status; });
}

}  // namespace Representation::UI::HUD
