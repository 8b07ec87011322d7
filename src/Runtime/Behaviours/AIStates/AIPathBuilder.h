#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMesh.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"
#include "Utils/Timer/Timer.h"

namespace Runtime::Behaviours::AIStates {

/// A path toward a moving goal, found anew at a fixed rate and not in every frame. It is empty
/// during its first period.
class AIPathBuilder {
 public:
  using Place = Utils::EngineUtils::Extensions::Place;

  /// The period is in seconds.
  explicit AIPathBuilder(float updateRate) : pathUpdateTimer(updateRate), updateRate(updateRate) {}

  float UpdateRate() const { return updateRate; }
  void SetUpdateRate(float seconds);

  /// A goal far from the navigation mesh leaves the previous path in place.
  void Tick(Place from, Place to, float deltaTime);

  /// The movement input that follows the path; zero without one.
  Engine::Vec2 PathDirection() const;
  /// From a place to the path's next corner; zero without one.
  Engine::Vec3 PathLook(Place from) const;

  std::string ToString() const;

  Engine::NavMeshPath Path;

 private:
  Utils::Timer pathUpdateTimer;
  float updateRate;
};

}  // namespace Runtime::Behaviours::AIStates
