#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Navigation/Internal/TiledMesh.h"

namespace Engine {

class NavMeshObstacle;
class NavMeshSurface;

/// Holds the one mesh, and cuts the obstacles out of it when it is next asked about.
class NavigationSystem final : public System {
 public:
  static NavigationSystem& Get() { return GetSystem<NavigationSystem>(); }

  void Bake(const NavMeshSurface& surface, const NavMeshSource& source);
  /// Nothing happens when another surface has baked since.
  void Drop(const NavMeshSurface& surface);

  /// An obstacle has been enabled, or has moved.
  void Place(const NavMeshObstacle& obstacle);
  void Remove(const NavMeshObstacle& obstacle);

  /// Null while there is no mesh.
  const dtNavMeshQuery* Query();

 private:
  struct Cut {
    const NavMeshObstacle* Source;  ///< Null once it is off.
    bool Stale = true;
    dtObstacleRef InMesh = 0;
    Bounds Box;
    float Heading = 0;
  };

  void Recut(Cut& cut);

  const NavMeshSurface* owner = nullptr;
  std::unique_ptr<TiledMesh> mesh;
  dtNavMeshQuery query;
  std::vector<Cut> cuts;
  bool anyStale = false;
};

}  // namespace Engine
