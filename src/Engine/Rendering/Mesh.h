#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

struct Vertex {
  Vec3 Position{0};
  Vec3 Normal{0};  ///< Zero for a vertex that glows: it takes no light.
  Vec2 Uv{0};
  Color Tint{1};
};

/// Triangles of three indices each, clockwise seen from the front.
struct Geometry {
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;

  /// Keeps the memory, so that refilling allocates nothing.
  void Clear();
  /// Adds a placed and tinted copy. A mirrored one still faces outward.
  void Append(const Geometry& other, const Mat4& placement, Color tint = Color(1));
  /// Gives each vertex the mean normal of the triangles around it.
  void RecalculateNormals();
  /// A point at the origin when there are no vertices.
  Bounds Measure() const;
};

/// Geometry that can be drawn.
class Mesh final : public Tracked {
 public:
  explicit Mesh(std::string name = {}, Geometry geometry = {})
      : Name(std::move(name)), geometry(std::move(geometry)) {}

  std::string Name;

  const Geometry& Shape() const { return geometry; }
  /// Ask anew for every change: asking is how the bounds and the graphics device learn of it.
  Geometry& Edit();

  const Bounds& LocalBounds() const;
  /// Counts the edits.
  std::uint64_t Revision() const { return revision; }

 private:
  Geometry geometry;
  std::uint64_t revision = 0;
  mutable std::optional<Bounds> bounds;
};

/// The smallest box around a placed box, and around two boxes.
Bounds Transformed(const Bounds& box, const Mat4& placement);
Bounds United(const Bounds& first, const Bounds& second);

/// Whether a placement turns triangles inside out.
bool Mirrors(const Mat4& placement);
/// Turns normals as a placement turns their surfaces; it does not keep their length.
glm::mat3 NormalMatrix(const Mat4& placement);

}  // namespace Engine
