#pragma once

#include <vector>

#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A band through some points that always faces the camera. Its texture runs along it.
class Ribbon : public Drawable {
 public:
  /// In metres, whatever the object's scale.
  float StartWidth = 0.1F;
  float EndWidth = 0.1F;
  Color StartColor{1};
  Color EndColor{1};
  Engine::Material Material;

  void Describe(MemberTable& members) override;

 protected:
  /// Adds a point to the band being drawn; `along` is 0 at its start and 1 at its end.
  void DrawPoint(DrawList& list, Vec3 point, Vec3 direction, float along) const;
  /// From a box around its points to one around the band.
  Bounds Widened(Bounds box) const;
};

class LineRenderer final : public Ribbon {
 public:
  std::vector<Vec3> Points;
  /// Otherwise the points are in the object's own space.
  bool UseWorldSpace = false;
  /// Joins the last point to the first.
  bool Loop = false;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  Mat4 ToWorld() const;
};

/// A band from its object back along the way it has come. It outlasts being disabled, until it
/// has faded or is cleared.
class TrailRenderer final : public Ribbon {
 public:
  /// Seconds of game time for which a point stays.
  float Lifetime = 0.3F;
  /// Metres to travel before another point is laid.
  float Spacing = 0.2F;

  void Clear() { points.clear(); }
  int PointCount() const { return static_cast<int>(points.size()); }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  struct Point {
    Vec3 position;
    float time;
  };

  void OnLateFrame() override;

  std::vector<Point> points;  ///< Oldest first.
};

}  // namespace Engine
