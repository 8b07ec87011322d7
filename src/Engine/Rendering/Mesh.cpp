/*
 * Builds and measures triangle geometry, and holds the box and normal maths for placing it. A mesh
 * drops its cached bounds and raises its revision when an edit is asked for, then measures again
 * on the next request for bounds. Appending relies on the mirror test and the normal matrix to
 * keep faces and light right.
 */
#include "Engine/Rendering/Mesh.h"

#include <cstddef>

namespace Engine {

void Geometry::Clear() {
  Vertices.clear();
  Indices.clear();
}

// The other geometry must not be this one, as its vertices are read while these grow.
void Geometry::Append(const Geometry& other, const Mat4& placement, Color tint) {
  const auto first = static_cast<std::uint32_t>(Vertices.size());
  const glm::mat3 turn = NormalMatrix(placement);
  for (const Vertex& vertex : other.Vertices) {
    Vertices.push_back({placement * Vec4(vertex.Position, 1), Normalized(turn * vertex.Normal),
                        vertex.Uv, vertex.Tint * tint});
  }
  // Mirroring reverses the winding, so the last two corners trade places: i, i + 2, i + 1 in place
  // of i, i + 1, i + 2.
  const std::size_t second = Mirrors(placement) ? 2 : 1;
  for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
    for (const std::size_t corner : {i, i + second, i + 3 - second}) {
      Indices.push_back(first + other.Indices[corner]);
    }
  }
}

void Geometry::RecalculateNormals() {
  for (Vertex& vertex : Vertices) vertex.Normal = Vec3(0);
  for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
    Vertex& a = Vertices.at(Indices[i]);
    Vertex& b = Vertices.at(Indices[i + 1]);
    Vertex& c = Vertices.at(Indices[i + 2]);
    // Left at its own length, which is twice the triangle's area, so large triangles weigh more in
    // the mean.
    const Vec3 normal = glm::cross(b.Position - a.Position, c.Position - a.Position);
    for (Vertex* corner : {&a, &b, &c}) corner->Normal += normal;
  }
  for (Vertex& vertex : Vertices) vertex.Normal = Normalized(vertex.Normal);
}

Bounds Geometry::Measure() const {
  if (Vertices.empty()) return {};
  Vec3 min = Vertices.front().Position;
  Vec3 max = min;
  for (const Vertex& vertex : Vertices) {
    min = glm::min(min, vertex.Position);
    max = glm::max(max, vertex.Position);
  }
  return Bounds::Between(min, max);
}

Geometry& Mesh::Edit() {
  ++revision;
  bounds.reset();
  return geometry;
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds) bounds = geometry.Measure();
  return *bounds;
}

Bounds Transformed(const Bounds& box, const Mat4& placement) {
  Vec3 extents(0);
  for (int axis = 0; axis < 3; ++axis) {
    // Each column is where one axis of the box ends up. Adding their absolute values reaches the
    // farthest corner without visiting all eight.
    extents += glm::abs(Vec3(placement[axis])) * box.Extents[axis];
  }
  return {placement * Vec4(box.Center, 1), extents};
}

Bounds United(const Bounds& first, const Bounds& second) {
  return Bounds::Between(glm::min(first.Min(), second.Min()), glm::max(first.Max(), second.Max()));
}

bool Mirrors(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

glm::mat3 NormalMatrix(const Mat4& placement) {
  // Cofactors, unlike the inverse, still exist for something squashed flat.
  const glm::mat3 axes(placement);
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  const float size = glm::length(cofactors[0] + cofactors[1] + cofactors[2]);
  // The cofactors carry the sign of the determinant, so a negative divisor turns the normals of a
  // mirrored placement back outward.
  return size > 0 ? cofactors / (Mirrors(placement) ? -size : size) : cofactors;
}

}  // namespace Engine
