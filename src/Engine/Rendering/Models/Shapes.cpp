/*
 * Builds flat triangle lists for simple solids by stacking horizontal rings of points and joining
 * each ring to the one above. Round shapes start as a profile of radius and height pairs, which
 * Sweep turns into rings; Box, Wedge and Prism make their rings directly. Tube makes the walls and
 * AddLid fills the ends, and both leave out triangles without area. That lets a ring shrink to a
 * line or a point, as at a cone's tip, without special handling.
 */
#include "Engine/Rendering/Models/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Engine::Shapes {

namespace {

/// A level cut through a shape, anticlockwise seen from above.
using Ring = std::vector<Vec3>;

constexpr float Pi = std::numbers::pi_v<float>;

/// Positive when the corners run clockwise seen from above.
float Turn(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).y; }

// The cross product is twice the triangle's area, so the limit drops areas below about 5e-8. A
// right angle with sides of 0.001 gives 1e-12 and stays; sides of 0.0001 give 1e-16 and go.
void AddUnlessFlat(Shape& shape, Vec3 a, Vec3 b, Vec3 c) {
  if (SquaredLength(glm::cross(b - a, c - a)) > 1e-14F) shape.push_back({a, b, c});
}

// A corner may be cut when it bends outward, or is straight within the slack, and no other point
// of the ring lies in its triangle. Points equal to a corner are skipped, or a repeated point
// would block the cut.
bool IsEar(const Ring& ring, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float Slack = 1e-7F;
  return Turn(a, b, c) < Slack && std::ranges::none_of(ring, [&](Vec3 point) {
           const bool isCorner = point == a || point == b || point == c;
           return !isCorner && Turn(a, b, point) < Slack && Turn(b, c, point) < Slack &&
                  Turn(c, a, point) < Slack;
         });
}

/// Closes a ring by cutting off one corner after another, which also serves a concave one.
void AddLid(Shape& shape, Ring ring, bool facingUp) {
  // Collapses neighbours that coincide. An unbevelled rectangle goes from eight points to four, a
  // cone's tip to one and a wedge's ridge to two, and those last two then get no lid.
  ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
  for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
    const Vec3 a = ring[(i + ring.size() - 1) % ring.size()];
    const Vec3 b = ring[i];
    const Vec3 c = ring[(i + 1) % ring.size()];
    if (!IsEar(ring, a, b, c)) {
      ++i;
      continue;
    }
    // The ring runs anticlockwise from above, so swapping b and c makes the face clockwise for a
    // viewer above; the unswapped order suits one below.
    AddUnlessFlat(shape, a, facingUp ? c : b, facingUp ? b : c);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    // A cut changes both neighbours, so the search starts over. It ends with two points left, or
    // when a full pass finds no corner to cut.
    i = 0;
  }
}

/// Joins rings of equal length, from the bottom up.
Shape Tube(const std::vector<Ring>& rings) {
  Shape shape;
  for (std::size_t level = 1; level < rings.size(); ++level) {
    const Ring& low = rings[level - 1];
    const Ring& high = rings[level];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      AddUnlessFlat(shape, low[i], high[i], high[next]);
      AddUnlessFlat(shape, low[i], high[next], low[next]);
    }
  }
  return shape;
}

Shape ClosedTube(const std::vector<Ring>& rings) {
  Shape shape = Tube(rings);
  AddLid(shape, rings.front(), false);
  AddLid(shape, rings.back(), true);
  return shape;
}

// Gives eight points even when the cut is zero and they coincide in pairs, so that bevelled and
// plain levels can be joined point by point in Tube.
Ring Rectangle(float x, float y, float z, float cut = 0) {
  return {{x - cut, y, -z}, {x, y, cut - z},  {x, y, z - cut},  {x - cut, y, z},
          {cut - x, y, z},  {-x, y, z - cut}, {-x, y, cut - z}, {cut - x, y, -z}};
}

std::vector<Ring> Sweep(std::span<const Vec2> profile, int sides, Vec3 size) {
  std::vector<Ring> rings;
  for (const Vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // Half a step round, so that a flat side, not an edge, faces forward.
      const float angle = (static_cast<float>(i) + 0.5F) * 2 * Pi / static_cast<float>(sides);
      ring.push_back(Vec3(-std::sin(angle) * point.x, point.y, std::cos(angle) * point.x) * size);
    }
  }
  return rings;
}

/// Points of a unit circle from one latitude up to the pole.
std::vector<Vec2> Arc(float from, int steps) {
  // Yields steps + 1 points. The pole is written out exactly, because a rounded cosine would leave
  // a tiny hole there; the clamp likewise keeps a start at the lower pole from getting a negative
  // radius.
  std::vector<Vec2> arc;
  for (int i = 0; i < steps; ++i) {
    const float angle = glm::mix(from, Pi / 2, static_cast<float>(i) / static_cast<float>(steps));
    arc.emplace_back(std::max(std::cos(angle), 0.F), std::sin(angle));
  }
  arc.emplace_back(0, 1);
  return arc;
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.F;
  // The cut stops at the smallest half side, where opposite bevels meet. A size of (2, 1, 2) with
  // bevel 0.1 has levels at -0.5, -0.4, 0.4 and 0.5.
  const float cut = std::clamp(bevel, 0.F, std::min({half.x, half.y, half.z}));
  return ClosedTube({Rectangle(half.x - cut, -half.y, half.z - cut),
                     Rectangle(half.x, cut - half.y, half.z, cut),
                     Rectangle(half.x, half.y - cut, half.z, cut),
                     Rectangle(half.x - cut, half.y, half.z - cut)});
}

Shape Wedge(Vec3 size) {
  const Vec3 half = size / 2.F;
  Ring ridge = Rectangle(half.x, half.y, 0);
  for (Vec3& point : ridge) point.z = -half.z;
  return ClosedTube({Rectangle(half.x, -half.y, half.z), ridge});
}

Shape Sphere(Vec3 size, int sides) {
  // Both ends are poles, so no lids are needed. Eight sides give four steps, hence rings at -90,
  // -45, 0, 45 and 90 degrees.
  return Tube(Sweep(Arc(-Pi / 2, std::max(sides / 2, 2)), sides, size / 2.F));
}

Shape Dome(Vec3 size, int sides) {
  std::vector<Vec2> profile = Arc(0, std::max((sides + 2) / 4, 2));
  // The arc has radius 1 and height 0 to 1; this fits it to radius 0.5 and height -0.5 to 0.5, so
  // that the size scales it to its whole box.
  for (Vec2& point : profile) point = {point.x / 2, point.y - 0.5F};
  return ClosedTube(Sweep(profile, sides, size));
}

Shape Cylinder(Vec3 size, int sides, float bevel) {
  // The profile is scaled by the size later, so the bevel is first divided by it: for a width of 2
  // and a height of 1, a bevel of 0.1 becomes (0.05, 0.1). The lower limit avoids dividing by
  // zero.
  const Vec2 cut = glm::clamp(bevel / glm::max(Vec2(size), Vec2(1e-4F)), 0.F, 0.5F);
  const std::array<Vec2, 4> profile{
      {{0.5F - cut.x, -0.5F}, {0.5F, cut.y - 0.5F}, {0.5F, 0.5F - cut.y}, {0.5F - cut.x, 0.5F}}};
  return ClosedTube(Sweep(profile, sides, size));
}

Shape Cone(Vec3 size, int sides) {
  return ClosedTube(Sweep(std::array<Vec2, 2>{{{0.5F, -0.5F}, {0, 0.5F}}}, sides, size));
}

Shape Torus(Vec3 size, int sides) {
  const float tube = std::min(size.y / std::max(size.x, 1e-4F), 0.5F);
  const float middle = 0.5F - tube / 2;
  // The profile circles the tube and ends where it began, which closes it without lids. A size of
  // (1, 0.2, 1) gives a tube of 0.2, from radius 0.3 to 0.5.
  const std::array<Vec2, 5> profile{
      {{middle, -0.5F}, {0.5F, 0}, {middle, 0.5F}, {0.5F - tube, 0}, {middle, -0.5F}}};
  return Tube(Sweep(profile, sides, size));
}

Shape Disc(Vec3 size, int sides, float hole) {
  // Running from the rim inward makes the face look up; the reverse order would make it look down.
  return Tube(Sweep(std::array<Vec2, 2>{{{0.5F, 0}, {hole / 2, 0}}}, sides, size));
}

Shape Plane(Vec3 size) {
  Shape shape;
  AddLid(shape, Rectangle(size.x / 2, 0, size.z / 2), true);
  return shape;
}

Shape Lathe(std::span<const Vec2> profile, int sides) {
  return profile.empty() ? Shape{} : ClosedTube(Sweep(profile, sides, Vec3(1)));
}

Shape Prism(std::span<const Vec2> outline, float thickness) {
  Ring top;
  for (const Vec2 point : outline) top.emplace_back(point.x, thickness / 2, point.y);
  float winding = 0;
  // The sum is twice the signed area, so it finds the direction of a concave outline too, where
  // single terms may have the wrong sign.
  for (std::size_t i = 2; i < top.size(); ++i) winding += Turn(top[0], top[i - 1], top[i]);
  if (winding > 0) std::ranges::reverse(top);

  if (thickness == 0) {
    Shape face;
    AddLid(face, top, true);
    return face;
  }
  Ring bottom = top;
  for (Vec3& point : bottom) point.y = -point.y;
  return ClosedTube({bottom, top});
}

}  // namespace Engine::Shapes
