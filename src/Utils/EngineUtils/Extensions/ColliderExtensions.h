#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {
class Collider;
}

namespace Utils::EngineUtils::Extensions::ColliderExtensions {

/// The surface counts as inside. A box is taken as centred on its transform and a capsule as
/// upright. A mesh logs an error and contains nothing.
bool ContainsPoint(const Engine::Collider& collider, Engine::Vec3 point);

/// The centre and five points just under the surface, at which an explosion looks to judge cover.
std::array<Engine::Vec3, 6> ProjectedBoundingPoints(const Engine::Collider& collider);

/// Drawn uniformly from the collider's volume. For a collider with next to none, such as a mesh
/// surface, it is the point closest to the last draw.
Engine::Vec3 GetRandomPointOnSurface(const Engine::Collider& collider);

/// Points that outline the collider, in its local space; none for null and for a character.
std::vector<Engine::Vec3> GetColliderVertexPoints(const Engine::Collider* collider);

}  // namespace Utils::EngineUtils::Extensions::ColliderExtensions
