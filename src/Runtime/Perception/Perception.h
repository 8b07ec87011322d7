#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Runtime/Perception/AlertMemory.h"
#include "Runtime/Perception/AlertUtils.h"

namespace Runtime {

/// The eyes, ears and memory of one actor, and how alarmed they leave it.
class Perception {
 public:
  /// Nothing less threatening is ever searched for or attacked.
  static constexpr float LeastThreat = 0.4F;

  /// The eye and ear; it looks along its forward axis. It must be set before the first step.
  Engine::Ref<Engine::Transform> ObservationPoint;
  float VisionAngle = 60;  ///< The full width of the cone, in degrees.
  float VisionDistance = 6;
  float HearingDistance = 10;
  /// How fast alert and remembered threats fade, per second.
  float AlertDecay = 0.075F;
  float VisualAlertMultiplier = 2;
  float SoundAlertMultiplier = 1;
  std::string Affiliation = "Enemy";

  /// One step of so many seconds.
  void Update(float updateRate);

  /// From 0 to 1.
  float Alert() const { return alert; }
  void SetAlert(float value) { alert = Engine::Clamp01(value); }
  float Calmness() const { return 1 - alert; }

  /// The worst that it remembers of a hostile side, seen or heard; null for none. Good until the
  /// next step.
  const AlertMemory* BiggestThreat() const { return biggestThreat; }
  /// The worst that it saw in the last step, the nearest among equals; empty for none.
  const Engine::Ref<Engine::Transform>& BiggestVisualThreat() const { return biggestVisualThreat; }

  std::string ToString() const;

 private:
  void UpdatePrioritizedMemories();
  void SetBiggestVisualThreat(std::span<const AlertMemoryData> activeVisualsData);
  /// True when the first matters more.
  static bool CompareMemories(const AlertMemory* x, const AlertMemory* y);

  Memories memories;
  std::vector<const AlertMemory*> prioritizedMemories;
  float alert = 0;
  const AlertMemory* biggestThreat = nullptr;
  Engine::Ref<Engine::Transform> biggestVisualThreat;
  Stimuli seen;
  Stimuli heard;
};

}  // namespace Runtime
