#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class SceneObject;

/// The triangles from which a navigation mesh is baked.
struct NavMeshSource {
  struct Triangle {
    std::array<Vec3, 3> Corners;
    /// Otherwise it is the shadow of a wall: a low ceiling, which leaves no room to walk under it
    /// and, unlike the wall itself, has no hollow inside and no top to stand on.
    bool IsGround;
  };

  /// From the fixed, solid colliders under the root.
  static NavMeshSource Gather(const SceneObject& root, LayerMask layers, float groundLevel,
                              const NavMeshAgentSize& agent);

  std::vector<Triangle> Triangles;
  float GroundLevel = 0;
  NavMeshAgentSize Agent;
};

}  // namespace Engine
