#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Perception/VisualCue.h"

namespace Runtime::Behaviours {

/// Makes the actor something that can be seen: keeps a visual cue in step with its sheet.
class ActorInfo final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  void RefreshCue() const;

  GameModel::Attributes::StringHandle affiliation;
  GameModel::Attributes::FloatHandle visibility;
  GameModel::Attributes::FloatHandle threatLevel;
  Engine::Ref<VisualCue> visualCue;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
