#pragma once

#include <glm/common.hpp>

#include "Engine/Core/Math.h"

namespace Engine {

class Data;

/// A rectangle aligned with the axes: x to the right, y up.
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.F, center + size / 2.F}; }
  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.F; }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  /// Its edges belong to it.
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
  }

  bool operator==(const Rect&) const = default;
};

/// A part of a rectangle, in fractions of it: a point, an edge or an area. In a file it is a name
/// ("TopLeft", "Fill", "FillBottom"), `[x, y]` or `[left, bottom, right, top]`.
struct Anchor {
  Vec2 Min{0.5F};
  Vec2 Max{0.5F};

  static Anchor FromData(const Data& data);
  Vec2 Center() const { return (Min + Max) / 2.F; }
};

/// Distances inward from the edges. In a file: one for all, `[x, y]` or
/// `[left, top, right, bottom]`.
struct Margin {
  Vec2 BottomLeft{0};
  Vec2 TopRight{0};

  static Margin FromData(const Data& data);
  Vec2 Total() const { return BottomLeft + TopRight; }
  Rect Inside(const Rect& rect) const { return {rect.Min + BottomLeft, rect.Max - TopRight}; }
};

/// Moves, turns and scales points of a plane.
struct PlaneMap {
  Vec2 Right{1, 0};
  Vec2 Up{0, 1};
  Vec2 Origin{0};

  Vec2 operator()(Vec2 point) const { return Origin + Right * point.x + Up * point.y; }
  /// The bounds of the mapped rectangle.
  Rect operator()(const Rect& rect) const;
  /// The map that applies `inner` first.
  PlaneMap operator*(const PlaneMap& inner) const;
  /// The point that maps to this one; very far away when the map flattens the plane.
  Vec2 Unmap(Vec2 point) const;
};

}  // namespace Engine
