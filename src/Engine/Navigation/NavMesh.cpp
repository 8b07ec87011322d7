/*
 * Answers two questions about the baked mesh through Detour: the nearest point on it, and a path
 * between two points. Each call fetches the navigation system's current query and gives up when
 * there is none. A path first snaps both ends to the mesh, then tries a straight line, and only
 * then looks for a corridor of polygons and draws it tight into corners.
 */
#include "Engine/Navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Navigation/Internal/NavigationSystem.h"

namespace Engine {

namespace {

struct MeshPoint {
  dtPolyRef Polygon = 0;
  Vec3 Position{0};
};

class MeshSearch {
 public:
  MeshSearch(const dtNavMeshQuery& query, NavMesh::AreaMask areas) : query(query) {
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
  }

  std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance) const {
    constexpr float WidestSearch = 100;
    constexpr float FarthestPoint = 1e6F;
    // The negated less-than also turns away a point with a NaN in it, for which every comparison
    // is false.
    if (!(glm::length(point) < FarthestPoint)) return std::nullopt;
    // Most points lie right over the mesh, where one polygon is all there is to look at.
    const float reach = std::min(maxDistance, WidestSearch);
    for (const float around : {0.F, reach}) {
      const Vec3 extents(around, reach, around);
      MeshPoint found;
      query.findNearestPoly(&point.x, &extents.x, &filter, &found.Polygon, &found.Position.x);
      const Vec3 offset = found.Position - point;
      // The first pass has a box without width, so it counts only when the point found is straight
      // above or below. The distance is checked as well because a box reaches past a sphere: with
      // 2 metres, its corner at (2, 0, 2) is 2.83 away.
      const bool isNearest = around > 0 || IsZero(Vec2(offset.x, offset.z));
      if (found.Polygon != 0 && isNearest && glm::length(offset) <= maxDistance) return found;
    }
    return std::nullopt;
  }

  void FindPath(const MeshPoint& from, const MeshPoint& to, NavMeshPath& path) const {
    if (IsInLine(from, to.Position)) {
      path.Corners.assign({from.Position, to.Position});
      path.Status = NavMeshPathStatus::PathComplete;
      return;
    }

    std::array<dtPolyRef, 512> corridor;
    int length = 0;
    query.findPath(from.Polygon, to.Polygon, &from.Position.x, &to.Position.x, &filter,
                   corridor.data(), &length, corridor.size());
    if (length == 0) return;

    std::array<Vec3, 128> corners;
    int count = 0;
    query.findStraightPath(&from.Position.x, &to.Position.x, corridor.data(), length, &corners[0].x,
                           nullptr, nullptr, &count, corners.size());
    if (count == 0) return;
    // A lone corner is doubled, so that the path still gets its two corners.
    if (count == 1) corners[count++] = corners[0];

    // The corridor bends at the corners of tiles too, where nothing is in the way.
    int next = 1;
    while (next + 1 < count && IsInLine(from, corners[next + 1])) ++next;
    // The start replaces every corner that was skipped. Of five corners, with 2 in sight of the
    // start but 3 not, the path is the start, 2, 3 and 4.
    path.Corners.push_back(from.Position);
    path.Corners.insert(path.Corners.end(), corners.begin() + next, corners.begin() + count);
    path.Status = corridor[length - 1] == to.Polygon ? NavMeshPathStatus::PathComplete
                                                     : NavMeshPathStatus::PathPartial;
  }

 private:
  bool IsInLine(const MeshPoint& from, Vec3 to) const {
    dtRaycastHit hit{};
    // Detour sets `t` to the largest float when the ray meets no wall, so a clear line passes the
    // test below too.
    const dtStatus status = query.raycast(from.Polygon, &from.Position.x, &to.x, &filter, 0, &hit);
    // A corner lies on the mesh's edge, which the ray may meet a hair early.
    return dtStatusSucceed(status) && hit.t > 0.999F;
  }

  const dtNavMeshQuery& query;
  dtQueryFilter filter;
};

}  // namespace

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, AreaMask areas) {
  const dtNavMeshQuery* query = NavigationSystem::Get().Query();
  if (!query) return std::nullopt;
  const auto nearest = MeshSearch(*query, areas).Nearest(point, maxDistance);
  return nearest ? std::optional(nearest->Position) : std::nullopt;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, AreaMask areas, NavMeshPath& path) {
  constexpr float EndsReach = 2;
  // Reset before the first return, so that every way of failing leaves an empty, invalid path.
  path.Corners.clear();
  path.Status = NavMeshPathStatus::PathInvalid;
  const dtNavMeshQuery* query = NavigationSystem::Get().Query();
  if (!query) return false;

  const MeshSearch search(*query, areas);
  const auto start = search.Nearest(from, EndsReach);
  const auto goal = search.Nearest(to, EndsReach);
  if (start && goal) search.FindPath(*start, *goal, path);
  return path.Status != NavMeshPathStatus::PathInvalid;
}

}  // namespace Engine
