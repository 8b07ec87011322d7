#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"

namespace Utils::EngineUtils::Extensions {

/// A place in the world, given as a point or as a transform that stands there.
struct Place {
  Place(Engine::Vec3 position) : Position(position) {}
  Place(const Engine::Transform& transform) : Position(transform.Position()) {}

  Engine::Vec3 Position;
};

namespace TransformExtensions {

/// True when the distance is strictly less than the radius.
inline bool InProximity(Place first, Place second, float radius) {
  return glm::distance(first.Position, second.Position) < radius;
}

}  // namespace TransformExtensions

}  // namespace Utils::EngineUtils::Extensions
