#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

class Mesh;

/// What the drawables put into one frame. It points into them, and is good for that frame only.
class DrawList {
 public:
  /// A lit mesh.
  struct Item {
    const Mesh* Shape;
    Mat4 Placement{1};
    Color Tint{1};
    PropertyBlock Properties;
  };

  /// Unlit triangles of one material. Its indices count from its own first vertex.
  struct Stroke {
    const Material* Look;
    float Distance;
    std::size_t FirstVertex;
    std::size_t FirstIndex;
    std::size_t VertexCount = 0;
    std::size_t IndexCount = 0;
  };

  void Clear();

  /// What is added from now on has this material, and is sorted as if it were at this point.
  void BeginStroke(const Material& material, Vec3 position);
  void AddVertex(const PaintVertex& vertex);
  void AddIndex(std::uint32_t index);
  /// The texture's right edge lies at `center + right`, and its top at `center + up`.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color tint);
  /// Lengthens a band by a pair of vertices.
  void AddRung(const PaintVertex& left, const PaintVertex& right);

  /// Sorts the strokes and paints them.
  void Paint(Painter& painter);

  Vec3 EyePosition{0};
  Quat EyeRotation = NoRotation;

  std::vector<Item> Solids;
  std::vector<Item> Translucents;
  std::vector<Item> Shadows;

 private:
  std::vector<Stroke> strokes;
  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace Engine
