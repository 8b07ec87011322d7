/*
 * Keeps enabled colliders in a tree of solids and a tree of triggers per layer, and puts off
 * following their moves. A move only lists the collider as stale, and CatchUp later refits the
 * listed leaves. Add stores the layer and leaf in the proxy for Remove to use, so the trigger
 * setting must not change between the two, or TreeOf would pick the other tree.
 */
#include "Engine/Physics/Internal/ColliderIndex.h"

#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void ColliderIndex::Add(ColliderProxy& proxy) {
  proxy.Refresh();
  // Kept in the proxy, so that Remove finds the right trees even after the object has changed
  // layers.
  proxy.Layer = proxy.Owner.Object().Layer & (Layers::Count - 1);
  proxy.Serial = ++lastSerial;
  Layer& layer = layers[proxy.Layer];
  proxy.Leaf = layer.TreeOf(proxy).insert(VolumeOf(proxy.WorldBounds), &proxy);
  proxy.Moved = proxy.Owner.GetTransform().Moved.Subscribe([&layer, &proxy] {
    // The flag lists a collider once, however often it moves between two searches.
    if (!std::exchange(proxy.LeafIsStale, true)) layer.Stale.push_back(&proxy);
  });
  if (!proxy.Owner.IsTrigger()) ++layer.AddedSinceBalancing;
  ++count;
  NoteOccupancy(proxy.Layer);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
  Layer& layer = layers[proxy.Layer];
  layer.TreeOf(proxy).remove(std::exchange(proxy.Leaf, nullptr));
  proxy.Moved.Clear();
  if (std::exchange(proxy.LeafIsStale, false)) std::erase(layer.Stale, &proxy);
  --count;
  NoteOccupancy(proxy.Layer);
}

LayerMask ColliderIndex::Occupied(LayerMask mask, ColliderKinds kinds) const {
  return mask.Bits & ((kinds == ColliderKinds::Triggers ? 0 : withSolids.Bits) |
                      (kinds == ColliderKinds::Solids ? 0 : withTriggers.Bits));
}

void ColliderIndex::NoteOccupancy(int layer) {
  const auto note = [bit = 1U << layer](LayerMask& mask, const btDbvt& tree) {
    mask = tree.empty() ? mask.Bits & ~bit : mask.Bits | bit;
  };
  note(withSolids, layers[layer].Solids);
  note(withTriggers, layers[layer].Triggers);
}

btDbvt& ColliderIndex::Layer::TreeOf(const ColliderProxy& proxy) {
  return proxy.Owner.IsTrigger() ? Triggers : Solids;
}

void ColliderIndex::Layer::CatchUp() {
  // A leaf that has moved gets room to move on in, and stays where it is for the next few frames.
  constexpr float Leeway = 0.2F;
  for (ColliderProxy* proxy : Stale) {
    proxy->LeafIsStale = false;
    auto volume = VolumeOf(proxy->Refresh().WorldBounds);
    // Bullet leaves the tree alone while the old leaf still contains the new volume.
    TreeOf(*proxy).update(proxy->Leaf, volume, Leeway);
  }
  Stale.clear();

  // A level's walls arrive row by row, which would leave the tree as deep as a list.
  constexpr int FewLeaves = 8;
  // With 100 solids in the tree, it is rebuilt once more than 58 have been added.
  if (AddedSinceBalancing > FewLeaves + Solids.m_leaves / 2) {
    Solids.optimizeTopDown(FewLeaves);
    AddedSinceBalancing = 0;
  }
}

}  // namespace Engine
