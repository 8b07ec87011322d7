#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// A partial path ends as near to a goal that cannot be reached as the mesh allows.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  /// From the start to the goal; none while the path is invalid.
  std::vector<Vec3> Corners;
  NavMeshPathStatus Status = NavMeshPathStatus::PathInvalid;
};

/// Questions about the mesh of the `NavMeshSurface` that was enabled last. They see at once which
/// obstacles are on, and find nothing while there is no surface.
namespace NavMesh {

/// A bit for each kind of ground. All ground is of the one kind `WalkableArea`.
using AreaMask = std::uint32_t;
inline constexpr AreaMask WalkableArea = 1;
inline constexpr AreaMask AllAreas = ~0U;

/// The nearest point of the mesh, when there is one within the distance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = AllAreas);

/// Finds a path between the mesh's points nearest to the two, which must lie within 2 metres of
/// them. A path that is found has two corners or more; otherwise it is left invalid. The path's
/// memory is reused.
bool CalculatePath(Vec3 from, Vec3 to, AreaMask areas, NavMeshPath& path);

}  // namespace NavMesh

}  // namespace Engine
