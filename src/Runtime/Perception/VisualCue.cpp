/*
 * Prints and registers a sight's data, and gives a cue its default seen point. Value() is printed
 * but not registered, since it is the product of two registered fields: 0.5 and 2 give 1.
 */
#include "Runtime/Perception/VisualCue.h"

#include <fmt/format.h>

#include "Engine/Scene/Scene.h"

namespace Runtime {

std::string VisualData::ToString() const {
  return fmt::format(
      "VisualData:\n    AlertId: {}\n    Affiliation: {}\n    ThreatLevel: {}\n"
      "    Visibility: {}\n    Value: {}\n",
      Id, Affiliation, ThreatLevel, Visibility, Value());
}

void VisualData::Describe(Engine::MemberTable& members) {
  members.Field("id", Id);
  members.Field("affiliation", Affiliation);
  members.Field("threatLevel", ThreatLevel);
  members.Field("visibility", Visibility);
}

void VisualCue::Describe(Engine::MemberTable& members) {
  members.Field("transform", Transform);
  members.Field("data", Data);
}

// A transform already set is kept; just an empty one falls back.
void VisualCue::OnLink() {
  if (!Transform) Transform = GetTransform();
}

}  // namespace Runtime
