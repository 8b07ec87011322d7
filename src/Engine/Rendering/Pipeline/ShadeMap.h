#pragma once

#include <optional>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// The ground seen from above. Red tells how much of the sun reaches a point past the scenery,
/// and green how much of the sky, which is less at the foot of things.
struct ShadeMap {
  /// The casters are in world space; the slope is that of `Lighting::ShadowSlope`.
  static ShadeMap Bake(const Geometry& casters, std::optional<Vec2> slope);

  Bitmap Pixels;
  /// A point's place in the map is its x and z times the first two, plus the last two.
  Vec4 Placement;
};

}  // namespace Engine
