#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Physics/Internal/ColliderProxy.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

enum class ColliderKinds { Solids, Triggers, Both };

/// Finds the enabled colliders by place. Each layer has trees of its own, which catch up with what
/// has moved only when that layer is searched: colliders that nobody asks about cost nothing.
class ColliderIndex {
 public:
  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);

  std::size_t Count() const { return count; }
  /// The layers among these that hold colliders of the kinds.
  LayerMask Occupied(LayerMask layers, ColliderKinds kinds) const;

  /// Visits the colliders whose bounds may touch the box.
  template <class Visit>
  void InBox(const Bounds& box, LayerMask layers, ColliderKinds kinds, Visit visit) {
    const auto volume = VolumeOf(box);
    Search(
        layers, kinds, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
  }

  /// Visits those that a moving sphere may touch. The visitor may shorten the distance as it goes.
  template <class Visit>
  void AlongRay(const Ray& ray, float radius, const float& distance, LayerMask layers,
                Visit visit) {
    const Vec3 slowness = glm::clamp(1.F / ray.Direction, -1e20F, 1e20F);
    const float reach = radius + 1e-4F;
    const auto crosses = [&](const btDbvtVolume& node) {
      const Vec3 toMin = (FromBullet(node.Mins()) - reach - ray.Origin) * slowness;
      const Vec3 toMax = (FromBullet(node.Maxs()) + reach - ray.Origin) * slowness;
      const Vec3 entry = glm::min(toMin, toMax);
      const Vec3 exit = glm::max(toMin, toMax);
      return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.F)) <=
             std::min(std::min(exit.x, exit.y), std::min(exit.z, distance));
    };
    Search(layers, ColliderKinds::Both, crosses, visit);
  }

 private:
  struct Layer {
    btDbvt& TreeOf(const ColliderProxy& proxy);
    void CatchUp();

    btDbvt Solids;
    btDbvt Triggers;
    std::vector<ColliderProxy*> Stale;
    int AddedSinceBalancing = 0;
  };

  static btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
  }

  template <class Accept, class Visit>
  void Search(LayerMask mask, ColliderKinds kinds, const Accept& accept, Visit& visit) {
    for (auto bits = Occupied(mask, kinds).Bits; bits != 0; bits &= bits - 1) {
      Layer& layer = layers[std::countr_zero(bits)];
      layer.CatchUp();
      if (kinds != ColliderKinds::Triggers) Descend(layer.Solids.m_root, accept, visit);
      if (kinds != ColliderKinds::Solids) Descend(layer.Triggers.m_root, accept, visit);
    }
  }

  template <class Accept, class Visit>
  static void Descend(const btDbvtNode* node, const Accept& accept, Visit& visit) {
    for (; node && accept(node->volume); node = node->childs[1]) {
      if (node->isleaf()) return visit(*static_cast<ColliderProxy*>(node->data));
      Descend(node->childs[0], accept, visit);
    }
  }

  void NoteOccupancy(int layer);

  std::array<Layer, Layers::Count> layers;
  LayerMask withSolids;
  LayerMask withTriggers;
  std::size_t count = 0;
  std::uint64_t lastSerial = 0;
};

}  // namespace Engine
