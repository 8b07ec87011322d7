#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMesh.h"

namespace Runtime::Behaviours {

/// Where a drone takes off: a step from its owner, and on the navigation mesh if that is near.
inline Engine::Vec3 DroneLaunchPoint(Engine::Vec3 owner, Engine::Vec3 step) {
  constexpr float Reach = 4;
  return Engine::NavMesh::SamplePosition(owner + step, Reach).value_or(owner + step);
}

}  // namespace Runtime::Behaviours
