/*
 * Turns cues within range into stimuli and keeps a map of memories up to date with them. Observe
 * and Listen fill the caller's buffer through Emit, and the span they return is good until that
 * buffer is cleared or filled again. UpdateMemories merges such a span into the map by id, and
 * FadeMemories wears the map down. A span may hold an intensity of 0 or less, which UpdateMemories
 * passes over.
 */
#include "Runtime/Perception/AlertUtils.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "Runtime/Perception/PerceptionUtils.h"
#include "Runtime/Perception/VisualCue.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"

namespace Runtime::AlertUtils {

using namespace Engine;
using Utils::EngineUtils::Extensions::TransformExtensions::InProximity;

namespace {

template <class Cue>
void Emit(const Cue& cue, float intensity, Stimuli& stimuli) {
  // The record still holds its last contents, so a field left unset here would carry over from an
  // earlier cue.
  AlertMemoryData& stimulus = stimuli.Add();
  stimulus.Id = cue.Data.Id;
  stimulus.Affiliation = cue.Data.Affiliation;
  stimulus.ThreatLevel = cue.Data.ThreatLevel;
  stimulus.Intensity = intensity;
  stimulus.Position = cue.Transform->Position();
  stimulus.Target = cue.Transform;
}

/// The prediction creeps toward a point a metre ahead of the stimulus, bent by how far its way has
/// differed from the predicted one. A stimulus that stands still draws it onto itself.
void Remember(const AlertMemoryData& stimulus, AlertMemory& memory) {
  constexpr float Creep = 0.05F;
  Vec3 previous = memory.Data.Position;
  // A new memory has its position at zero, which marks it as having no history; the prediction and
  // the previous position then both begin at the stimulus.
  if (IsZero(previous)) previous = memory.PredictedPosition = stimulus.Position;

  const Vec3 predictedDirection = Normalized(memory.PredictedPosition - previous);
  const Vec3 movement = Normalized(stimulus.Position - previous);
  const Vec3 correction = Normalized(movement - predictedDirection);
  memory.Data = stimulus;
  // With the stimulus walking straight from x = 3 to 3.5 and the prediction at 4, the correction
  // is zero and the goal is 4.5, so the prediction moves by 5% of the gap, to 4.025.
  memory.PredictedPosition =
      Lerp(memory.PredictedPosition, stimulus.Position + movement + correction, Creep);
}

}  // namespace

std::span<const AlertMemoryData> Observe(const Transform& from, std::string_view affiliation,
                                         float visionAngle, float visionDistance, Stimuli& buffer) {
  buffer.Clear();
  if (visionDistance <= 0) return {};
  const Vec3 eye = from.Position();
  for (VisualCue* cue : PerceptionUtils::GetVisualCuesInRange(eye, visionDistance)) {
    // Friends are ruled out first, since it is the line of sight that costs.
    if (cue->Data.Affiliation == affiliation) continue;
    if (!PerceptionUtils::GotInAngle(from, cue->Transform, visionAngle)) continue;
    const ActorPerceptionData sighting = PerceptionUtils::Sight(eye, *cue, visionDistance);
    if (sighting.Visibility() <= 0) continue;
    // Falls from 1 at the eye to 0 at the limit: a threat of 0.8, fully visible at 1.5 of 6
    // metres, gives 0.8 * 1 * 0.75 = 0.6. A cue whose collider reaches into range from beyond it
    // comes out negative.
    const float nearness = 1 - sighting.Distance() / visionDistance;
    Emit(*cue, cue->Data.ThreatLevel * sighting.Visibility() * nearness, buffer);
  }
  std::ranges::sort(buffer.All(), {},
                    [eye](const auto& stimulus) { return glm::distance(eye, stimulus.Position); });
  return buffer.All();
}

std::span<const AlertMemoryData> Listen(const Transform& from, std::string_view affiliation,
                                        float hearingDistance, Stimuli& buffer) {
  constexpr float FamiliarRange = 0.3F;
  buffer.Clear();
  if (hearingDistance <= 0) return {};
  const Vec3 ear = from.Position();
  for (const SoundCue* cue : PerceptionUtils::GetSoundsInRange(ear, hearingDistance)) {
    // With a range of 10, sounds of the own side are dropped below 3 metres, and a volume of 1 at
    // 4 metres is heard at 1 - 0.4 = 0.6.
    const float remoteness = glm::distance(ear, cue->Transform->Position()) / hearingDistance;
    if (remoteness < FamiliarRange && cue->Data.Affiliation == affiliation) continue;
    Emit(*cue, Clamp01(cue->Data.Volume - remoteness), buffer);
  }
  return buffer.All();
}

std::vector<std::shared_ptr<AlertMemory>> FadeMemories(Memories& memories,
                                                       const Transform& observationPoint,
                                                       float distance, float angle,
                                                       float alertDecay, float updateRate) {
  constexpr float CheckedFactor = 5;
  std::vector<std::shared_ptr<AlertMemory>> faded;
  for (const auto& [id, memory] : memories) {
    const Vec3 place = memory->PredictedPosition;
    const bool checked = InProximity(observationPoint, place, 1) ||
                         PerceptionUtils::CanSeePoint(observationPoint, place, distance, angle);
    // A decay of 0.075 and a step of 0.2 seconds take 0.015 off the threat, or 0.075 where the
    // place is checked.
    memory->Data.ThreatLevel -= alertDecay * updateRate * (checked ? CheckedFactor : 1);
    if (memory->Data.ThreatLevel > 0) continue;
    faded.push_back(memory);
    memories.Remove(id);
  }
  return faded;
}

void UpdateMemories(Memories& memories, std::span<const AlertMemoryData> memoriesToAdd) {
  for (const AlertMemoryData& stimulus : memoriesToAdd) {
    if (stimulus.Intensity <= 0) continue;
    auto& memory = memories[stimulus.Id];
    if (!memory) memory = std::make_shared<AlertMemory>();
    Remember(stimulus, *memory);
  }
}

}  // namespace Runtime::AlertUtils
