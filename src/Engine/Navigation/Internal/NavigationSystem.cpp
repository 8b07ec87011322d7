/*
 * Keeps the mesh of the surface that baked last, and a list of obstacles to be cut out of it.
 * `Place` and `Remove` only mark entries as stale; `Query` does the pending work through `Recut`
 * before it hands out the query object, so several moves between two queries cost one cut at most.
 */
#include "Engine/Navigation/Internal/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void NavigationSystem::Bake(const NavMeshSurface& surface, const NavMeshSource& source) {
  constexpr int SearchNodes = 2048;
  // Comes first, so a bake that throws leaves no mesh rather than the old one.
  if (owner) Drop(*owner);
  mesh = std::make_unique<TiledMesh>(source);
  owner = &surface;
  query.init(&mesh->Mesh(), SearchNodes);
  // The level's own obstacles are cut now, and not in its first frame.
  Query();
}

void NavigationSystem::Drop(const NavMeshSurface& surface) {
  if (owner != &surface) return;
  owner = nullptr;
  mesh.reset();
  std::erase_if(cuts, [](const Cut& cut) { return !cut.Source; });
  // References into the old mesh mean nothing in the next, so every remaining obstacle starts over
  // as uncut and stale.
  for (Cut& cut : cuts) cut = {cut.Source};
  anyStale = true;
}

void NavigationSystem::Place(const NavMeshObstacle& obstacle) {
  const auto cut = std::ranges::find(cuts, &obstacle, &Cut::Source);
  (cut == cuts.end() ? cuts.emplace_back(Cut{&obstacle}) : *cut).Stale = true;
  anyStale = true;
}

void NavigationSystem::Remove(const NavMeshObstacle& obstacle) {
  const auto cut = std::ranges::find(cuts, &obstacle, &Cut::Source);
  // Never cut, so there is nothing to restore.
  if (cut->InMesh == 0) {
    cuts.erase(cut);
    return;
  }
  // The entry outlives the obstacle until the next `Query`, which needs `InMesh` to close the
  // hole.
  cut->Source = nullptr;
  cut->Stale = anyStale = true;
}

const dtNavMeshQuery* NavigationSystem::Query() {
  if (!mesh) return nullptr;
  if (std::exchange(anyStale, false)) {
    for (Cut& cut : cuts) {
      if (std::exchange(cut.Stale, false)) Recut(cut);
    }
    std::erase_if(cuts, [](const Cut& cut) { return !cut.Source; });
  }
  return &query;
}

void NavigationSystem::Recut(Cut& cut) {
  if (!cut.Source) return mesh->Restore(cut.InMesh);

  const Transform& transform = cut.Source->GetTransform();
  const Bounds box{transform.TransformPoint(cut.Source->Center()),
                   glm::abs(cut.Source->Size() * transform.Scale()) / 2.F};
  const Vec3 forward = transform.Forward();
  // A square one is taken as round, or a turret would rebuild the mesh whenever it turns.
  const float heading = box.Extents.x == box.Extents.z && cut.InMesh != 0
                            ? cut.Heading
                            : glm::degrees(std::atan2(forward.x, forward.z));
  // Measured from the last cut and not the last call, so slow drift adds up: in steps of 0.04
  // metres the third one recuts.
  const bool barelyMoved = glm::distance(box.Center, cut.Box.Center) < 0.1F &&
                           glm::distance(box.Extents, cut.Box.Extents) < 0.1F &&
                           std::abs(DeltaAngle(heading, cut.Heading)) < 5;
  if (cut.InMesh != 0 && barelyMoved) return;

  mesh->Restore(cut.InMesh);
  cut.InMesh = mesh->Carve(box, heading);
  cut.Box = box;
  cut.Heading = heading;
  // As `InMesh` stays 0, the next `Place` leads to another try, however little the obstacle has
  // moved.
  if (cut.InMesh == 0) Log::Error("Too many navigation obstacles: " + cut.Source->Object().Path());
}

}  // namespace Engine
