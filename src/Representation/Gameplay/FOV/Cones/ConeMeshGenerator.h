#pragma once

#include <span>

#include "Engine/Core/Math.h"

namespace Engine {
class MeshFilter;
struct Geometry;
}  // namespace Engine

/// Builds the flat ring of a vision cone from its outer points, which are in the mesh's own space
/// and in order from left to right. The inner ring comes first among the vertices; the texture is
/// laid flat so that the view radius reaches its edge.
struct GenerateConeMeshJob {
  void Execute(Engine::Geometry& ring) const;

  std::span<const Engine::Vec3> outerPoints;
  float minViewRadius = 0;
  float viewRadius = 0;
  Engine::Color vertexColor{1};
};

/// Builds the ring on the calling thread.
class ConeMeshGenerator {
 public:
  /// Refills the filter's mesh, making one if it has none. Fewer than two points change nothing.
  static void CreateConeOfViewMesh(Engine::MeshFilter& meshFilter,
                                   std::span<const Engine::Vec3> outerPoints, float minViewRadius,
                                   float viewRadius, Engine::Color vertexColor);
};

class ConeMeshGeneratorJob {
 public:
  /// The same on a worker, which is waited for, and without normals. No points leave the mesh
  /// empty, and so does a failure, which is logged as a warning.
  static void CreateConeOfViewMesh(Engine::MeshFilter& meshFilter,
                                   std::span<const Engine::Vec3> outerPoints, float minViewRadius,
                                   float viewRadius, Engine::Color vertexColor);
};
