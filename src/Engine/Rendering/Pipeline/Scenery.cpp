#include "Engine/Rendering/Pipeline/Scenery.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/ShadeMap.h"

namespace Engine {

namespace {

constexpr float ChunkSize = 4;
/// Paths and markings lie a little above the floor, and still count as ground.
constexpr float GroundLevel = 0.045F;

}  // namespace

Scenery::Scenery(std::span<Drawable* const> drawables, const Lighting& light) {
  DrawList list;
  for (const Drawable* drawable : drawables) drawable->Draw(list);

  Geometry placed;
  for (const bool translucent : {false, true}) {
    for (const DrawList::Item& item : translucent ? list.Translucents : list.Solids) {
      placed.Clear();
      placed.Append(item.Shape->Shape(), item.Placement, item.Tint);
      Merge(placed, translucent);
    }
  }

  placed.Clear();
  for (const DrawList::Item& item : list.Shadows) placed.Append(item.Shape->Shape(), item.Placement);
  ShadeMap map = ShadeMap::Bake(placed, light.ShadowSlope());
  shade = std::make_unique<Texture>(std::move(map.Pixels));
  shadePlacement = map.Placement;
}

void Scenery::Gather(const Frustum& view, std::vector<DrawList::Item>& ground,
                     DrawList& list) const {
  const auto gather = [&view](const Mesh& mesh, std::vector<DrawList::Item>& items) {
    if (view.Intersects(mesh.LocalBounds())) items.push_back({&mesh});
  };
  for (const auto& [place, chunk] : chunks) {
    gather(chunk.ground, ground);
    gather(chunk.solid, list.Solids);
    gather(chunk.translucent, list.Translucents);
  }
}

void Scenery::Merge(const Geometry& placed, bool translucent) {
  for (std::size_t i = 0; i + 2 < placed.Indices.size(); i += 3) {
    const Vertex& a = placed.Vertices[placed.Indices[i]];
    const Vertex& b = placed.Vertices[placed.Indices[i + 1]];
    const Vertex& c = placed.Vertices[placed.Indices[i + 2]];
    const bool low = std::max({a.Position.y, b.Position.y, c.Position.y}) <= GroundLevel;
    // The underside of what stands on the ground can never be seen.
    if (low && a.Normal.y < -0.5F) continue;

    const Vec3 place = (a.Position + b.Position + c.Position) / (3 * ChunkSize);
    Chunk& chunk = chunks[{RoundToInt(place.z), RoundToInt(place.x)}];
    Geometry& merged = (translucent ? chunk.translucent : low ? chunk.ground : chunk.solid).Edit();
    for (const Vertex* corner : {&a, &b, &c}) {
      merged.Indices.push_back(static_cast<std::uint32_t>(merged.Vertices.size()));
      merged.Vertices.push_back(*corner);
    }
  }
}

}  // namespace Engine
