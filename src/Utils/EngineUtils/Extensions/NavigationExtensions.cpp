/*
 * Builds paths over the navigation mesh and reads directions off their corners. The input vector
 * is derived from the first segment, and that from the corner lookup, which holds the check for a
 * second corner.
 */
#include "Utils/EngineUtils/Extensions/NavigationExtensions.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Engine/Rendering/DebugLines.h"
#include "Utils/Math/MathUtils.h"

namespace Utils::EngineUtils::Extensions::NavigationExtensions {

using namespace Engine;

bool BuildPath(NavMeshPath& path, Place from, Place to, NavMesh::AreaMask areaMask) {
  constexpr float SampleDistance = 2;
  const auto goal = NavMesh::SamplePosition(to.Position, SampleDistance);
  // The start is sampled by the search itself, within the same distance.
  return goal && NavMesh::CalculatePath(from.Position, *goal, areaMask, path);
}

Vec2 GetInputVectorOnPath(const NavMeshPath& path) {
  // Normalised after the conversion, because going from three dimensions to two can change the
  // length.
  return Normalized(Math::MathUtils::WorldToInput(GetVectorOnPath(path)));
}

Vec3 GetVectorOnPath(const NavMeshPath& path) {
  // This check just guards the access to the first corner; a path of one corner gets its zero from
  // the callee.
  return path.Corners.empty() ? Vec3(0) : GetVectorToCorner(path, path.Corners[0]);
}

// Measured from the origin, the difference is the corner's own position.
Vec3 GetFirstCorner(const NavMeshPath& path) { return GetVectorToCorner(path, Vec3(0)); }

Vec3 GetVectorToCorner(const NavMeshPath& path, Vec3 from) {
  // Corners (1, 0, 1) and (4, 0, 1), measured from the first, give (3, 0, 0).
  return path.Corners.size() > 1 ? path.Corners[1] - from : Vec3(0);
}

Vec3 GetPathEnd(const NavMeshPath& path) {
  return path.Corners.empty() ? Vec3(0) : path.Corners.back();
}

std::string GetInfo(const NavMeshPath& path) {
  // Starts at 1 so that an empty path draws nothing; `size() - 1` would wrap around.
  for (std::size_t i = 1; i < path.Corners.size(); ++i) {
    DebugLines::Get().Draw(path.Corners[i - 1], path.Corners[i], {1, 0, 0, 1}, 0.1F);
  }
  return fmt::format("Status: {}\nPathCornerCount: {}\n", EnumName(path.Status),
                     path.Corners.size());
}

}  // namespace Utils::EngineUtils::Extensions::NavigationExtensions
