/*
 * Describes a noise and its place to the engine's member tables, and fills in the place when none
 * was given.
 */
#include "GameModel/Services/SoundEffects/SoundCue.h"

#include <fmt/format.h>

#include "Engine/Scene/Scene.h"

namespace Runtime {

std::string SoundData::ToString() const {
  // ThreatLevel is left out of the text, and Id appears as AlertId.
  return fmt::format("SoundData:\n    AlertId: {}\n    Affiliation: {}\n    Volume: {}\n", Id,
                     Affiliation, Volume);
}

void SoundData::Describe(Engine::MemberTable& members) {
  members.Field("id", Id);
  members.Field("affiliation", Affiliation);
  members.Field("threatLevel", ThreatLevel);
  members.Field("volume", Volume);
}

void SoundCue::Describe(Engine::MemberTable& members) {
  members.Field("transform", Transform);
  members.Field("data", Data);
}

void SoundCue::OnLink() {
  // A transform that was set before linking is kept.
  if (!Transform) Transform = GetTransform();
}

}  // namespace Runtime
