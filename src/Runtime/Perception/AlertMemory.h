#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace Runtime {

/// One stimulus: something that was seen or heard in one perception step.
struct AlertMemoryData {
  std::string Id;
  std::string Affiliation;
  float ThreatLevel = 0;
  /// How strongly it was perceived.
  float Intensity = 0;
  /// Where `Target` was at the time.
  Engine::Vec3 Position{0};
  Engine::Ref<Engine::Transform> Target;
};

enum class MemoryType { Visual, Sound };

/// What an observer remembers of one stimulus id.
struct AlertMemory {
  AlertMemory() = default;
  explicit AlertMemory(AlertMemoryData data) : Data(std::move(data)) {}

  std::string ToString() const;

  /// The latest stimulus. Its threat level fades until it is perceived again.
  AlertMemoryData Data;
  MemoryType Type = MemoryType::Visual;
  /// Where the observer expects it to be.
  Engine::Vec3 PredictedPosition{0};
};

}  // namespace Runtime
