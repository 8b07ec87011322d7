#include "Engine/Rendering/Pipeline/Scenery.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/ShadeMap.h"

namespace Engine {

namespace {

using SceneryFace = std::array<Vertex, 3>;

constexpr float ChunkSize = 4;

/// Visits every triangle of the items, in world space.
template <class Visit>
void ForEachFace(std::span<const DrawList::Item> items, Visit visit) {
  Geometry placed;
  for (const DrawList::Item& item : items) {
    placed.Clear();
    placed.Append(item.Shape->Shape(), item.Placement, item.Tint);
    const auto corner = [&placed](std::size_t i) { return placed.Vertices[placed.Indices[i]]; };
    for (std::size_t i = 0; i < placed.Indices.size(); i += 3) {
      visit(SceneryFace{corner(i), corner(i + 1), corner(i + 2)});
    }
  }
}

void AddFace(Mesh& mesh, const SceneryFace& face) {
  Geometry& merged = mesh.Edit();
  for (const Vertex& corner : face) {
    merged.Indices.push_back(static_cast<std::uint32_t>(merged.Vertices.size()));
    merged.Vertices.push_back(corner);
  }
}

float TopOf(const SceneryFace& face) {
  return std::max({face[0].Position.y, face[1].Position.y, face[2].Position.y});
}

bool IsLargerThanAChunk(const SceneryFace& face) {
  const auto& [a, b, c] = face;
  return glm::length(glm::cross(b.Position - a.Position, c.Position - a.Position)) >
         2 * ChunkSize * ChunkSize;
}

}  // namespace

Scenery::Scenery(std::span<Drawable* const> drawables, const Lighting& light) {
  DrawList list;
  for (const Drawable* drawable : drawables) drawable->Draw(list);
  MergeSolids(list.Solids);
  ForEachFace(list.Translucents,
              [this](const Face& face) { AddFace(ChunkOf(face).translucent, face); });
  BakeShade(list.Shadows, light);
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
  gather(backdrop, ground);
}

void Scenery::MergeSolids(std::span<const DrawList::Item> items) {
  std::vector<Face> ground;
  ForEachFace(items, [&](const Face& face) {
    const bool isUnderside = face[0].Normal.y < -0.5F;
    if (TopOf(face) > GroundLevel) {
      AddFace(ChunkOf(face).solid, face);
    } else if (!isUnderside) {
      ground.push_back(face);
    }
  });
  // With the top layer first, the depth test saves shading all that it covers.
  std::ranges::stable_sort(ground, std::greater(), TopOf);
  for (const Face& face : ground) {
    AddFace(IsLargerThanAChunk(face) ? backdrop : ChunkOf(face).ground, face);
  }
}

void Scenery::BakeShade(std::span<const DrawList::Item> casters, const Lighting& light) {
  Geometry placed;
  for (const DrawList::Item& item : casters) placed.Append(item.Shape->Shape(), item.Placement);
  ShadeMap map = ShadeMap::Bake(placed, light.ShadowSlope());
  shade = std::make_unique<Texture>(std::move(map.Pixels));
  shadePlacement = map.Placement;
}

Scenery::Chunk& Scenery::ChunkOf(const Face& face) {
  const Vec3 place = (face[0].Position + face[1].Position + face[2].Position) / (3 * ChunkSize);
  return chunks[{RoundToInt(place.z), RoundToInt(place.x)}];
}

}  // namespace Engine
