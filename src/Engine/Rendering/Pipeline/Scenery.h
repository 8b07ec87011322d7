#pragma once

#include <map>
#include <memory>
#include <optional>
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
///
/// A chunk is merged when it first comes into view, which most of a level's surroundings never do.
/// So the drawables must not change or go while this is in use.
class Scenery {
 public:
  /// Paths and markings lie a little above the floor, and still count as ground.
  static constexpr float GroundLevel = 0.045F;

  Scenery(std::span<Drawable* const> drawables, const Lighting& light);

  /// Adds the chunks that show: the ground to one list, the rest to the other.
  void Gather(const Frustum& view, std::vector<DrawList::Item>& ground, DrawList& list);

  /// See `ShadeMap`.
  Texture& Shade() const { return *shade; }
  Vec4 ShadePlacement() const { return shadePlacement; }

 private:
  struct Chunk {
    void Merge();

    std::optional<Bounds> reach;
    /// What has yet to be merged.
    DrawList waiting;
    Mesh ground;
    Mesh solid;
    Mesh translucent;
  };

  /// Widens the chunk's reach to hold the item.
  Chunk& ChunkFor(const DrawList::Item& item);

  std::map<std::pair<int, int>, Chunk> chunks;
  /// Holds what is far larger than a chunk.
  Chunk backdrop;
  std::unique_ptr<Texture> shade;
  Vec4 shadePlacement{0};
};

}  // namespace Engine
