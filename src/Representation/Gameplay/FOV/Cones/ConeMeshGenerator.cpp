/*
 * Turns the outer points of a vision cone into a strip of quads between an inner and an outer row
 * of vertices. Both entry points fetch the filter's mesh emptied and run the same job on it, one
 * directly and the other on a worker.
 */
#include "Representation/Gameplay/FOV/Cones/ConeMeshGenerator.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Jobs.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"

using namespace Engine;

namespace {

Geometry& ClearedConeMesh(MeshFilter& filter) {
  // The mesh stays on the filter and is edited in place by later calls, so anything else that
  // shares it changes too.
  if (!filter.SharedMesh) filter.SharedMesh = std::make_shared<Mesh>("ConeOfViewMesh");
  Geometry& geometry = filter.SharedMesh->Edit();
  geometry.Clear();
  return geometry;
}

}  // namespace

void GenerateConeMeshJob::Execute(Geometry& ring) const {
  // With a view radius of 10, x = 10 maps to 0.5 + 0.5 = 1 and x = 0 to 0.5. A radius of 0 puts
  // every vertex at the texture's middle instead of dividing by zero.
  const float uvScale = viewRadius > 0 ? 0.5F / viewRadius : 0;
  const auto addVertex = [&](Vec3 point) {
    ring.Vertices.push_back(
        {.Position = point, .Uv = Vec2(point.x, point.z) * uvScale + 0.5F, .Tint = vertexColor});
  };
  for (const Vec3 point : outerPoints) {
    // The inner point lies on the same ray but never beyond the outer one. With a minimum of 2, an
    // outer point 5 away gives 2, and one 1.5 away gives 1.5, so the ring closes up there instead
    // of folding over.
    addVertex(Normalized(point) * std::min(minViewRadius, glm::length(point)));
  }
  for (const Vec3 point : outerPoints) addVertex(point);

  const auto count = static_cast<std::uint32_t>(outerPoints.size());
  // Three points make inner vertices 0 to 2 and outer ones 3 to 5, and k = 1 adds the triangles 0
  // 3 1 and 1 3 4. A single point yields no triangle.
  for (std::uint32_t k = 1; k < count; ++k) {
    ring.Indices.insert(ring.Indices.end(), {k - 1, count + k - 1, k, k, count + k - 1, count + k});
  }
}

void ConeMeshGenerator::CreateConeOfViewMesh(MeshFilter& meshFilter,
                                             std::span<const Vec3> outerPoints, float minViewRadius,
                                             float viewRadius, Color vertexColor) {
  if (outerPoints.size() < 2) return;
  Geometry& ring = ClearedConeMesh(meshFilter);
  GenerateConeMeshJob{outerPoints, minViewRadius, viewRadius, vertexColor}.Execute(ring);
  ring.RecalculateNormals();
}

void ConeMeshGeneratorJob::CreateConeOfViewMesh(MeshFilter& meshFilter,
                                                std::span<const Vec3> outerPoints,
                                                float minViewRadius, float viewRadius,
                                                Color vertexColor) {
  Geometry& ring = ClearedConeMesh(meshFilter);
  if (outerPoints.empty()) return;
  const GenerateConeMeshJob job{outerPoints, minViewRadius, viewRadius, vertexColor};
  try {
    // The job refers to locals of this call, so it must be waited for before they go. The wait
    // also brings a worker's exception to the handler below.
    Jobs::Schedule([&] { job.Execute(ring); }).get();
  } catch (const std::exception& failure) {
    // A failure midway may leave vertices without their triangles, so the partial ring is dropped.
    ring.Clear();
    Log::Warning(failure.what());
  }
}
