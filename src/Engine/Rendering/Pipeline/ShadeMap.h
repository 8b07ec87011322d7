#pragma once

#include <optional>
#include <span>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// The ground seen from above. Red tells how much of the sun reaches a point past the scenery,
/// and green how much of the sky, which is less at the foot of things.
struct ShadeMap {
  /// The slope is that of `Lighting::ShadowSlope`.
  static ShadeMap Bake(std::span<const DrawList::Item> casters, std::optional<Vec2> slope);

  Bitmap Pixels;
  /// A point's place in the map is its x and z times the first two, plus the last two.
  Vec4 Placement;
};

}  // namespace Engine
