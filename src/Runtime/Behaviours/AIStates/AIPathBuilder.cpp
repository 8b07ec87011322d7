/*
 * Rebuilds a path when its timer comes round and answers steering questions from the last one
 * built, so `Tick` has to run for the answers to change.
 */
#include "Runtime/Behaviours/AIStates/AIPathBuilder.h"

#include "Utils/EngineUtils/Extensions/NavigationExtensions.h"

namespace Runtime::Behaviours::AIStates {

using namespace Utils::EngineUtils::Extensions::NavigationExtensions;

void AIPathBuilder::SetUpdateRate(float seconds) {
  updateRate = seconds;
  pathUpdateTimer.UpdateDuration(seconds);
}

void AIPathBuilder::Tick(Place from, Place to, float deltaTime) {
  if (pathUpdateTimer.Tick(deltaTime, true)) BuildPath(Path, from, to);
}

// Takes the path alone, while `PathLook` also measures from the caller's current place.
Engine::Vec2 AIPathBuilder::PathDirection() const { return GetInputVectorOnPath(Path); }

Engine::Vec3 AIPathBuilder::PathLook(Place from) const {
  return GetVectorToCorner(Path, from.Position);
}

std::string AIPathBuilder::ToString() const { return GetInfo(Path); }

}  // namespace Runtime::Behaviours::AIStates
