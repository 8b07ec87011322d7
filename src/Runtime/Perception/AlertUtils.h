#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Runtime/Perception/AlertMemory.h"

namespace Runtime {

/// By stimulus id.
using Memories = Engine::OrderedMap<std::string, std::shared_ptr<AlertMemory>>;

/// What one sense has noticed in one step. It keeps its records, texts and all, for the next.
class Stimuli {
 public:
  void Clear() { count = 0; }
  /// A record to fill; it holds whatever it held last.
  AlertMemoryData& Add() {
    if (count == records.size()) records.emplace_back();
    return records[count++];
  }
  std::span<AlertMemoryData> All() { return {records.data(), count}; }

 private:
  std::vector<AlertMemoryData> records;
  std::size_t count = 0;
};

/// From cues to stimuli, and from stimuli to memories.
namespace AlertUtils {

/// Every cue of another side that shows in the cone, nearest first. The answer lies in the buffer.
std::span<const AlertMemoryData> Observe(const Engine::Transform& from,
                                         std::string_view affiliation, float visionAngle,
                                         float visionDistance, Stimuli& buffer);

/// Every sound in range, however faint, but for those that the own side makes nearby.
std::span<const AlertMemoryData> Listen(const Engine::Transform& from, std::string_view affiliation,
                                        float hearingDistance, Stimuli& buffer);

/// Lowers every threat, five times as fast where the observer can check the predicted place.
/// Returns the memories that have faded away.
std::vector<std::shared_ptr<AlertMemory>> FadeMemories(Memories& memories,
                                                       const Engine::Transform& observationPoint,
                                                       float distance, float angle,
                                                       float alertDecay, float updateRate);

/// Remembers each stimulus of some intensity, and moves its prediction a little ahead of it.
void UpdateMemories(Memories& memories, std::span<const AlertMemoryData> memoriesToAdd);

}  // namespace AlertUtils

}  // namespace Runtime
