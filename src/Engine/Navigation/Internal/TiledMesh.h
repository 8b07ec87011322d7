#pragma once

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/Internal/NavMeshSource.h"

namespace Engine {

/// A navigation mesh in square tiles, which keeps each tile's grid of cells so that an obstacle
/// costs only the few tiles that it touches.
class TiledMesh {
 public:
  /// Throws when there is no ground, or far too much of it.
  explicit TiledMesh(const NavMeshSource& source);

  const dtNavMesh& Mesh() const { return mesh; }

  /// Cuts out an upright box, widened by the agent's radius. The heading is in degrees. Gives 0
  /// when there is no room for another.
  dtObstacleRef Carve(const Bounds& box, float heading);
  void Restore(dtObstacleRef cut);

 private:
  /// The grids are small enough to keep as they are.
  struct PlainStore final : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room,
                      int* written) override;
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override {
      return compress(from, size, to, room, written);
    }
  };

  struct AllWalkable final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* tile, unsigned char* areas, unsigned short* flags) override;
  };

  void Prepare(int tileCount);
  void BakeTile(const NavMeshSource& source, int x, int z);
  void FinishRebuilding();

  NavMeshAgentSize agent;
  Vec3 origin{0};
  dtTileCacheAlloc allocator;
  PlainStore store;
  AllWalkable flagger;
  dtTileCache cache;
  dtNavMesh mesh;
};

}  // namespace Engine
