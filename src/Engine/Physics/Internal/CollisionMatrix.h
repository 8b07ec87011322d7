#pragma once

#include <array>

#include "Engine/Scene/Layers.h"

namespace Engine {

/// Which layers collide with which. It is always symmetric.
class CollisionMatrix {
 public:
  /// Reads the settings.
  CollisionMatrix();

  LayerMask With(int layer) const { return rows.at(layer); }
  void Set(int first, int second, bool collide);

 private:
  std::array<LayerMask, Layers::Count> rows;
};

}  // namespace Engine
