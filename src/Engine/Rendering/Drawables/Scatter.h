#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Data/Data.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

class Model;

/// Scenery without an object for each piece: models on a grid over the rectangle that its object's
/// scale spans along x and z. What stands on a spot depends on nothing but where that spot is, so
/// a level always looks the same.
class Scatter final : public Drawable {
 public:
  Scatter() { isStatic = true; }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;
  Vec2 HalfSize() const;
  void DrawSpot(DrawList& list, Vec3 spot) const;

  Data sources;
  Data palette;
  std::vector<std::shared_ptr<const Model>> models;

  Vec2 spacing{1};
  /// The rectangle is grown by this many metres all round.
  float margin = 0;
  /// When set, the rectangle grown by this many metres stays empty, which leaves a frame.
  std::optional<float> hollow;
  float chance = 1;
  /// How far a piece may stray from its spot, along each axis.
  Vec3 jitter{0};
  /// Pieces are turned by a multiple of this many degrees.
  float turn = 0;
  Vec2 size{1};
  /// The share by which pieces differ in brightness.
  float vary = 0;
  /// Tells apart several scatters over one rectangle.
  int seed = 0;
};

}  // namespace Engine
