/*
 * Sorts static drawables into a grid of chunks and hands the visible ones to a frame. The
 * constructor draws them once into a list, files each solid and translucent item under a chunk by
 * its bounds, and bakes the shadow items into the shade texture straight away. Gather tests each
 * chunk's reach against the frustum and merges a chunk the first time it passes. The lists it
 * fills point at meshes inside the chunks, so they must not outlive this object.
 */
#include "Engine/Rendering/Pipeline/Scenery.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/ShadeMap.h"

namespace Engine {

namespace {

constexpr float ChunkSize = 4;

/// Adds the faces whose corners pass the test, and just the vertices that those need.
template <class Test>
void AppendFaces(Geometry& merged, const Geometry& source, Test test) {
  constexpr auto Absent = std::numeric_limits<std::uint32_t>::max();
  // Maps each source index to its place in the merged mesh, so a corner shared by several accepted
  // faces is copied once. Absent marks those not copied yet.
  std::vector<std::uint32_t> places(source.Vertices.size(), Absent);
  for (std::size_t i = 0; i + 2 < source.Indices.size(); i += 3) {
    const auto face = std::span(source.Indices).subspan(i, 3);
    if (!test(source.Vertices[face[0]], source.Vertices[face[1]], source.Vertices[face[2]])) {
      continue;
    }
    for (const std::uint32_t corner : face) {
      if (places[corner] == Absent) {
        places[corner] = static_cast<std::uint32_t>(merged.Vertices.size());
        merged.Vertices.push_back(source.Vertices[corner]);
      }
      merged.Indices.push_back(places[corner]);
    }
  }
}

bool LiesLow(const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::max({a.Position.y, b.Position.y, c.Position.y}) <= Scenery::GroundLevel;
}

// A low face that points down passes neither this test nor IsSolidFace, so merging drops it. The
// first corner's normal speaks for the whole face.
bool IsGroundFace(const Vertex& a, const Vertex& b, const Vertex& c) {
  const bool isUnderside = a.Normal.y < -0.5F;
  return LiesLow(a, b, c) && !isUnderside;
}

bool IsSolidFace(const Vertex& a, const Vertex& b, const Vertex& c) { return !LiesLow(a, b, c); }

}  // namespace

Scenery::Scenery(std::span<Drawable* const> drawables, const Lighting& light) {
  DrawList list;
  for (const Drawable* drawable : drawables) drawable->Draw(list);
  const auto isBlank = [](const DrawList::Item& item) {
    return item.Shape->Shape().Indices.empty();
  };
  // Blank items go before ChunkFor, which would otherwise create chunks and widen reaches for
  // them.
  std::erase_if(list.Solids, isBlank);
  std::erase_if(list.Translucents, isBlank);
  for (const auto& item : list.Solids) ChunkFor(item).waiting.Solids.push_back(item);
  for (const auto& item : list.Translucents) ChunkFor(item).waiting.Translucents.push_back(item);

  ShadeMap map = ShadeMap::Bake(list.Shadows, light.ShadowSlope());
  shade = std::make_unique<Texture>(std::move(map.Pixels));
  shadePlacement = map.Placement;
}

void Scenery::Gather(const Frustum& view, std::vector<DrawList::Item>& ground, DrawList& list) {
  const auto gather = [&](Chunk& chunk) {
    // A chunk that was never given an item has no reach; the backdrop may be such a one.
    if (!chunk.reach || !view.Intersects(*chunk.reach)) return;
    chunk.Merge();
    // The reach spans everything in the chunk, so ground and solids are tested again by their own
    // bounds.
    if (view.Intersects(chunk.ground.LocalBounds())) ground.push_back({&chunk.ground});
    if (view.Intersects(chunk.solid.LocalBounds())) list.Solids.push_back({&chunk.solid});
    list.Translucents.push_back({&chunk.translucent});
  };
  for (auto& [place, chunk] : chunks) gather(chunk);
  gather(backdrop);
}

void Scenery::Chunk::Merge() {
  Geometry placed;
  // The exchange empties the waiting list, so later calls find nothing to do and geometry is not
  // added twice.
  for (const DrawList::Item& item : std::exchange(waiting.Solids, {})) {
    placed.Clear();
    placed.Append(item.Shape->Shape(), item.Placement, item.Tint);
    AppendFaces(solid.Edit(), placed, IsSolidFace);
    AppendFaces(ground.Edit(), placed, IsGroundFace);
  }
  for (const DrawList::Item& item : std::exchange(waiting.Translucents, {})) {
    translucent.Edit().Append(item.Shape->Shape(), item.Placement, item.Tint);
  }
}

Scenery::Chunk& Scenery::ChunkFor(const DrawList::Item& item) {
  const Bounds box = Transformed(item.Shape->LocalBounds(), item.Placement);
  // Rounding centres each chunk on a multiple of 4: a box centred at x = 5 gives 1.25, so column
  // 1, which takes centres from about 2 to 6.
  const Vec3 place = box.Center / ChunkSize;
  Chunk& chunk = std::max(box.Extents.x, box.Extents.z) > ChunkSize
                     ? backdrop
                     : chunks[{RoundToInt(place.z), RoundToInt(place.x)}];
  chunk.reach = United(chunk.reach.value_or(box), box);
  return chunk;
}

}  // namespace Engine
