#include "Representation/UI/HUD/StatusPanel.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"

using namespace Engine;

namespace Representation::UI::HUD {

void StatusUI::OnFrame() {
  if (!ObservedStatus) return;
  const Sprite sprite = statusPanelAtlas.GetSprite(ObservedStatus->Id());
  if (!sprite) return;
  ShowNumber(*statusDuration, ObservedStatus->TimeLeft(), "{0}s");
  statusPanelImage->SetSprite(sprite);
}

void StatusUI::Describe(MemberTable& members) {
  members.Field("statusPanelAtlas", statusPanelAtlas);
  members.Field("statusPanelImage", statusPanelImage);
  members.Field("statusDuration", statusDuration);
}

void StatusPanel::OnLink() { statusElements = Object().GetComponentsInChildren<StatusUI>(); }

void StatusPanel::OnFrame() {
  const auto actor = FindActor(*level, actorID);
  if (!actor) return;
  auto element = statusElements.begin();
  for (const auto& [id, effect] : actor->RunningEffects) {
    auto* status = dynamic_cast<Runtime::Behaviours::StatusBonus*>(effect.get());
    if (!status || element == statusElements.end()) continue;
    (*element)->ObservedStatus = status;
    (*element++)->Object().SetActive(true);
  }
  for (; element != statusElements.end(); ++element) (*element)->Object().SetActive(false);
}

void StatusPanel::Describe(MemberTable& members) {
  members.Field("actorID", actorID);
  members.Inject("level", level);
}

}  // namespace Representation::UI::HUD
