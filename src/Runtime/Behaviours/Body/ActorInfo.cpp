/*
 * Publishes an actor's id, affiliation, threat level and visibility as a cue component on its
 * scene object, and copies them afresh on every actor update. The attribute handles are fetched
 * once on apply, and each refresh reads their current values.
 */
#include "Runtime/Behaviours/Body/ActorInfo.h"

#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void ActorInfo::OnApply() {
  affiliation = ActorInfo_Affiliation(Attributes());
  visibility = ActorInfo_Visibility(Attributes());
  threatLevel = ActorInfo_ThreatLevel(Attributes());
  visualCue = Actor->Object().AddComponent<VisualCue>();
  // A cue that nobody has filled passes for the player.
  RefreshCue();
  update = Actor->OnUpdate.Subscribe([this] { RefreshCue(); });
}

void ActorInfo::OnRemove() {
  if (visualCue) visualCue->Destroy();
  update.Clear();
}

void ActorInfo::RefreshCue() const {
  VisualCue& cue = *visualCue;
  cue.Transform = Actor->Representation ? Representation() : Transform();
  cue.Data.Id = Actor->Id();
  // Threat level and affiliation have fallbacks, but visibility has none, so the sheet must
  // provide it.
  cue.Data.ThreatLevel = threatLevel.ValueOr(1);
  cue.Data.Affiliation = affiliation.ValueOr("");
  cue.Data.Visibility = visibility->Value();
}

}  // namespace Runtime::Behaviours
