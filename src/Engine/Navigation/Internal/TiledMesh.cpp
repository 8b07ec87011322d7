/*
 * Bakes triangles into a Detour mesh of square tiles from which boxes can be cut later. The
 * constructor sizes the grid by the ground, `Prepare` sets up an empty tile cache and mesh, and
 * `BakeTile` takes each tile through Recast into layers, stores these in the cache and builds the
 * mesh from them. `Carve` and `Restore` change the obstacles in the cache and let
 * `FinishRebuilding` renew the mesh, so they need no triangles. A failed bake throws, whereas a
 * failed cut gives a reference of 0.
 */
#include "Engine/Navigation/Internal/TiledMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "Engine/Navigation/NavMesh.h"

namespace Engine {

namespace {

/// Six cells to the metre leave a way through a door of one metre.
constexpr float CellSize = 1.F / 6;
constexpr float CellHeight = 0.05F;
// At six cells to the metre a tile is 8 metres wide. `HeaderOf` stores the width in one byte, so
// it must stay below 256.
constexpr int TileCells = 48;
constexpr float TileSize = TileCells * CellSize;
// Enough for 256 by 256 metres.
constexpr float MostTiles = 1024;
constexpr int MostObstacles = 512;
/// The grid reaches this far below and above the ground, in metres.
constexpr float GridDepth = 1;
constexpr float GridTop = 6;

int CellsFor(float length, float cell) {
  // Rounds up, but forgives a hundredth of a cell, so that float error does not add one: 0.5
  // metres in sixths is 3 cells, and 0.6 metres is 4.
  return static_cast<int>(std::ceil(length / cell - 0.01F));
}

void RequireBaked(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

Bounds BoundsOfGround(const NavMeshSource& source) {
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const auto& triangle : source.Triangles) {
    if (!triangle.IsGround) continue;
    for (const Vec3 corner : triangle.Corners) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }
  // Without any ground triangle the corners keep their starting values, the minimum above the
  // maximum. Shadows do not count, so they never enlarge the grid.
  if (min.x > max.x) throw std::runtime_error("The navigation mesh has no floor to lie on");
  return Bounds::Between(min, max);
}

template <class T>
using RecastPointer = std::unique_ptr<T, void (*)(T*)>;

/// The cells between two corners in which an agent can stand, as layers that do not overlap.
RecastPointer<rcHeightfieldLayerSet> FindWalkableCells(const NavMeshSource& source, Vec3 min,
                                                       Vec3 max, int border) {
  rcContext context(false);
  const int side = TileCells + 2 * border;
  const int height = CellsFor(source.Agent.Height, CellHeight);
  const int climb = CellsFor(source.Agent.Climb, CellHeight);

  const RecastPointer<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  RequireBaked(
      rcCreateHeightfield(&context, *solid, side, side, &min.x, &max.x, CellSize, CellHeight));
  for (const auto& [corners, isGround] : source.Triangles) {
    // A shadow goes in as solid but not walkable, which makes it a ceiling to the filter below.
    RequireBaked(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                                     isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid));
  }
  // Takes away ground with less than the agent's height above it. It has to run before the compact
  // field is built, since that one keeps walkable spans only and the shadows are gone from it.
  rcFilterWalkableLowHeightSpans(&context, height, *solid);

  const RecastPointer<rcCompactHeightfield> open(rcAllocCompactHeightfield(),
                                                 rcFreeCompactHeightfield);
  RequireBaked(rcBuildCompactHeightfield(&context, height, climb, *solid, *open));
  // Moves the edges in by the agent's radius, so that a path can be followed by its centre.
  RequireBaked(rcErodeWalkableArea(&context, CellsFor(source.Agent.Radius, CellSize), *open));

  RecastPointer<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(),
                                              rcFreeHeightfieldLayerSet);
  // Given the border, Recast leaves those cells out of the layers, which are thus `TileCells` wide
  // again.
  RequireBaked(rcBuildHeightfieldLayers(&context, *open, border, height, *layers));
  return layers;
}

// The tile's y is the world's z, as Detour counts tiles on a flat grid.
dtTileCacheLayerHeader HeaderOf(const rcHeightfieldLayer& layer, int x, int z, int index) {
  const auto byte = [](int value) { return static_cast<unsigned char>(value); };
  return {.magic = DT_TILECACHE_MAGIC,
          .version = DT_TILECACHE_VERSION,
          .tx = x,
          .ty = z,
          .tlayer = index,
          .bmin = {layer.bmin[0], layer.bmin[1], layer.bmin[2]},
          .bmax = {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
          .hmin = static_cast<unsigned short>(layer.hmin),
          .hmax = static_cast<unsigned short>(layer.hmax),
          .width = byte(layer.width),
          .height = byte(layer.height),
          .minx = byte(layer.minx),
          .maxx = byte(layer.maxx),
          .miny = byte(layer.miny),
          .maxy = byte(layer.maxy)};
}

}  // namespace

TiledMesh::TiledMesh(const NavMeshSource& source) : agent(source.Agent) {
  const Bounds ground = BoundsOfGround(source);
  // On whole metres the cells line up with a plan's walls. Heights are rounded up, so the grid is
  // raised by a hair to make the mesh lie on the floor and not a cell above it.
  origin = glm::floor(ground.Min());
  // With the ground at 0 the grid starts at -0.999. The floor is then 19.98 cells up, which rounds
  // to 20 and puts the mesh at 0.001.
  origin.y = source.GroundLevel - GridDepth + 0.001F;
  // Only x and z are used. A floor of 20 by 8 metres that starts on a whole metre takes 3 by 1
  // tiles, and the lower limit gives even the narrowest floor one.
  const Vec3 tiles = glm::max(glm::ceil((ground.Max() - origin) / TileSize), 1.F);
  // Stands before the casts to `int`, which a huge floor would overflow. The negation also refuses
  // a product that is not a number.
  if (!(tiles.x * tiles.z <= MostTiles)) {
    throw std::runtime_error("The floor is too large for a navigation mesh");
  }

  Prepare(static_cast<int>(tiles.x * tiles.z));
  for (int z = 0; z < static_cast<int>(tiles.z); ++z) {
    for (int x = 0; x < static_cast<int>(tiles.x); ++x) BakeTile(source, x, z);
  }
}

void TiledMesh::Prepare(int tileCount) {
  constexpr int LayersPerTile = 4;
  constexpr int PolygonsPerTile = 1024;
  // Tiles are counted by layer, since each layer takes a place of its own: 3 tiles ask for 12,
  // rounded up to 16.
  const auto room =
      static_cast<int>(std::bit_ceil(static_cast<unsigned>(tileCount * LayersPerTile)));
  const dtTileCacheParams grids{.orig = {origin.x, origin.y, origin.z},
                                .cs = CellSize,
                                .ch = CellHeight,
                                .width = TileCells,
                                .height = TileCells,
                                .walkableHeight = agent.Height,
                                .walkableRadius = agent.Radius,
                                .walkableClimb = agent.Climb,
                                .maxSimplificationError = 0.9F,
                                .maxTiles = room,
                                .maxObstacles = MostObstacles};
  RequireBaked(dtStatusSucceed(cache.init(&grids, &allocator, &store, &flagger)));
  const dtNavMeshParams tiles{
      {origin.x, origin.y, origin.z}, TileSize, TileSize, room, PolygonsPerTile};
  // In a 32-bit polygon reference Detour wants at least 10 bits left for its salt. The largest
  // floor takes 12 bits for 4096 places and 10 for 1024 polygons, which leaves exactly 10, so
  // raising any of these limits makes this call fail.
  RequireBaked(dtStatusSucceed(mesh.init(&tiles)));
}

void TiledMesh::BakeTile(const NavMeshSource& source, int x, int z) {
  // The border lets a tile see the walls of its neighbours.
  const int border = CellsFor(agent.Radius, CellSize) + 1;
  const Vec3 margin = Vec3(1, 0, 1) * (static_cast<float>(border) * CellSize);
  const Vec3 corner = origin + Vec3(x, 0, z) * TileSize;
  const Vec3 size(TileSize, GridDepth + GridTop, TileSize);
  const auto layers = FindWalkableCells(source, corner - margin, corner + size + margin, border);

  for (int i = 0; i < layers->nlayers; ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header = HeaderOf(layer, x, z, i);
    unsigned char* data = nullptr;
    int bytes = 0;
    RequireBaked(dtStatusSucceed(dtBuildTileCacheLayer(&store, &header, layer.heights, layer.areas,
                                                       layer.cons, &data, &bytes)));
    const bool added =
        dtStatusSucceed(cache.addTile(data, bytes, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
    // The flag makes the cache the owner only once it has accepted the tile. Until then the data
    // is ours, and must be freed before the next line throws.
    if (!added) dtFree(data);
    RequireBaked(added);
  }
  // Comes after the loop, as it builds from all layers the cache holds at this place.
  RequireBaked(dtStatusSucceed(cache.buildNavMeshTilesAt(x, z, &mesh)));
}

dtObstacleRef TiledMesh::Carve(const Bounds& box, float heading) {
  // Detour takes another half cell on every side.
  const float widening = agent.Radius - CellSize / 2;
  // It reaches down to the feet of whoever would bump into it.
  const Vec3 center = box.Center - Axis::Up * (agent.Height / 2);
  // The top stays where it was while the bottom sinks by the agent's height: for a box from 0 to 1
  // and a height of 2, the cut spans -2 to 1. No half-extent exceeds two tiles, 16 metres.
  const Vec3 extents =
      glm::min(box.Extents + Vec3(widening, agent.Height / 2, widening), 2 * TileSize);
  dtObstacleRef cut = 0;
  // Leaves the reference at 0 when there is no room for another obstacle, which the caller reads
  // as not cut.
  cache.addBoxObstacle(&center.x, &extents.x, glm::radians(heading), &cut);
  FinishRebuilding();
  return cut;
}

void TiledMesh::Restore(dtObstacleRef cut) {
  // Detour accepts a reference of 0 and does nothing, so an obstacle that was never cut may be
  // passed too.
  cache.removeObstacle(cut);
  FinishRebuilding();
}

void TiledMesh::FinishRebuilding() {
  // One update rebuilds at most one tile, so this repeats until none is left and the next path
  // already sees the change.
  for (bool done = false; !done;) cache.update(0, &mesh, &done);
}

dtStatus TiledMesh::PlainStore::compress(const unsigned char* from, int size, unsigned char* to,
                                         int room, int* written) {
  // The bytes are stored as they are, so the room needed equals the size.
  if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::copy_n(from, size, to);
  *written = size;
  return DT_SUCCESS;
}

void TiledMesh::AllWalkable::process(dtNavMeshCreateParams* tile, unsigned char* /*areas*/,
                                     unsigned short* flags) {
  // A Detour filter passes only polygons that share a flag with it, so with flags of 0 no path
  // would be found.
  std::fill_n(flags, tile->polyCount, NavMesh::WalkableArea);
}

}  // namespace Engine
