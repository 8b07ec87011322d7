#pragma once

#include <algorithm>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Runtime/Perception/VisualCue.h"

namespace Runtime {

/// One visual cue that a perception query found.
class ActorPerceptionData {
 public:
  ActorPerceptionData(Engine::Ref<Runtime::VisualCue> cue, float visibilityPenalty, float distance)
      : cue(std::move(cue)), visibilityPenalty(visibilityPenalty), distance(distance) {}

  Runtime::VisualCue& VisualCue() const { return *cue; }
  /// What stands in the way: 0 for nothing, -1 for each wall.
  float VisibilityPenalty() const { return visibilityPenalty; }
  float Distance() const { return distance; }

  /// Above 0 when it can be seen. Stealth alone never hides a cue completely.
  float Visibility() const {
    return (visibilityPenalty + 1) * std::max(cue->Data.Visibility, 0.01F);
  }

 private:
  Engine::Ref<Runtime::VisualCue> cue;
  float visibilityPenalty;
  float distance;
};

/// Sorts sightings nearest first.
struct ActorPerceptionDataComparer {
  bool operator()(const ActorPerceptionData& x, const ActorPerceptionData& y) const {
    return x.Distance() < y.Distance();
  }
};

}  // namespace Runtime
