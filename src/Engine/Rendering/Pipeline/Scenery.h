#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class Frustum;
struct Lighting;

/// All static drawables, merged into square chunks that are culled one by one. Their triangles
/// that lie at ground level or below are the ground, on which shadows fall.
class Scenery {
 public:
  /// Paths and markings lie a little above the floor, and still count as ground.
  static constexpr float GroundLevel = 0.045F;

  Scenery(std::span<Drawable* const> drawables, const Lighting& light);

  /// Adds the chunks that show: the ground to one list, the rest to the other.
  void Gather(const Frustum& view, std::vector<DrawList::Item>& ground, DrawList& list) const;

  /// See `ShadeMap`.
  Texture& Shade() const { return *shade; }
  Vec4 ShadePlacement() const { return shadePlacement; }

 private:
  struct Chunk {
    Mesh ground;
    Mesh solid;
    Mesh translucent;
  };

  using Face = std::array<Vertex, 3>;

  void MergeSolids(std::span<const DrawList::Item> items);
  void BakeShade(std::span<const DrawList::Item> casters, const Lighting& light);
  Chunk& ChunkOf(const Face& face);

  std::map<std::pair<int, int>, Chunk> chunks;
  /// The ground's faces that are larger than a chunk.
  Mesh backdrop;
  std::unique_ptr<Texture> shade;
  Vec4 shadePlacement{0};
};

}  // namespace Engine
