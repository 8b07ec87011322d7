#pragma once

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

  void Merge(const Geometry& placed, bool translucent);

  std::map<std::pair<int, int>, Chunk> chunks;
  std::unique_ptr<Texture> shade;
  Vec4 shadePlacement{0};
};

}  // namespace Engine
