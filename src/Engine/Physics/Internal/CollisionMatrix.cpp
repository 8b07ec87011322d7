/*
 * Fills a symmetric table of layer pairs from the settings, where naming a pair on either side is
 * enough.
 */
#include "Engine/Physics/Internal/CollisionMatrix.h"

#include "Engine/Data/Resources.h"

namespace Engine {

CollisionMatrix::CollisionMatrix() {
  const Data collisions = Resources::LoadData("settings", "layers")["collisions"];
  for (const auto& [layer, others] : collisions.Entries()) {
    for (const Data& other : others.Items()) {
      Set(Layers::FromData(layer), Layers::FromData(other), true);
    }
  }
}

void CollisionMatrix::Set(int first, int second, bool collide) {
  // Both rows are looked up before either changes, so a layer out of range throws and leaves the
  // table symmetric.
  LayerMask& firstRow = rows.at(first);
  LayerMask& secondRow = rows.at(second);
  const auto set = [collide](LayerMask& row, int layer) {
    row = collide ? row.Bits | 1U << layer : row.Bits & ~(1U << layer);
  };
  set(firstRow, second);
  set(secondRow, first);
}

}  // namespace Engine
