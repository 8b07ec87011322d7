/*
 * Rasterises shadow casters on the CPU into a map seen from above, with one layer for sun and one
 * for sky. Bake sizes the map from the casters' bounds and the length of their shadows, turns
 * vertices into texel positions, fills each triangle with darkness in the layers it concerns,
 * blurs both and packs them into the bitmap. Layers start at 255, fully lit, and Darken writes 0,
 * so overlapping casters do not add up.
 */
#include "Engine/Rendering/Pipeline/ShadeMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Engine/Rendering/Mesh.h"

namespace Engine {

namespace {

constexpr float TexelsPerMetre = 12;
constexpr float LargestShadeMap = 1024;
/// Keeps the edge of the map, which stands for all that lies beyond it, in full light.
constexpr float ShadeMargin = 2;
/// What is lower than this darkens the ground around it.
constexpr float FootHeight = 0.35F;

/// One channel of the map.
class ShadeLayer {
 public:
  explicit ShadeLayer(glm::ivec2 size)
      : size(size), texels(std::size_t{1} * size.x * size.y, 255) {}

  void Darken(const std::array<Vec2, 3>& corners) {
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    for (int y = FirstTexelFrom(low, size.y), end = FirstTexelFrom(high, size.y); y < end; ++y) {
      const float row = static_cast<float>(y) + 0.5F;
      // Starts inside out, so a row that no edge crosses gives an empty loop.
      Vec2 span(LargestShadeMap, 0);
      for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % 3];
        // An edge counts only when its ends lie on different sides of the row, a point on the row
        // belonging to one side. Level edges are thus skipped, and the division below never meets
        // zero.
        if ((from.y <= row) == (to.y <= row)) continue;
        const float x = glm::mix(from.x, to.x, (row - from.y) / (to.y - from.y));
        span = {std::min(span.x, x), std::max(span.y, x)};
      }
      const int last = FirstTexelFrom(span.y, size.x);
      for (int x = FirstTexelFrom(span.x, size.x); x < last; ++x) texels[y * size.x + x] = 0;
    }
  }

  void Blur(int radius) {
    BlurAlong(1, radius);
    BlurAlong(size.x, radius);
  }

  std::uint8_t operator[](std::size_t i) const { return texels[i]; }

 private:
  // Gives the first texel whose centre is at or past the position: 2.5 gives 2, and 2.6 gives 3.
  // Using it for both ends of a span keeps triangles that share an edge from leaving a gap.
  static int FirstTexelFrom(float position, int count) {
    return std::clamp(RoundToInt(std::ceil(position - 0.5F)), 0, count);
  }

  /// The margin is lit all round, so a row may run on into the next.
  void BlurAlong(std::ptrdiff_t stride, int radius) {
    const std::ptrdiff_t edge = stride * radius;
    const std::ptrdiff_t count = std::ssize(texels) - 2 * edge;
    if (count <= 0) return;
    std::vector<std::uint16_t> sums(count);
    // Each sum gathers 2 * radius + 1 texels before anything is written back, so blurring in place
    // reads no blurred values. The first and last edge texels stay as they were.
    for (std::ptrdiff_t shift = 0; shift <= 2 * edge; shift += stride) {
      const std::uint8_t* shifted = &texels[shift];
      for (std::ptrdiff_t i = 0; i < count; ++i) sums[i] += shifted[i];
    }
    // A fixed-point division. The added 1 keeps full light full: for radius 1 the share is 21846,
    // and 765 * 21846 >> 16 is 255, where 21845 would give 254.
    const int share = 65536 / (2 * radius + 1) + 1;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      texels[edge + i] = static_cast<std::uint8_t>(sums[i] * share >> 16);
    }
  }

  glm::ivec2 size;
  std::vector<std::uint8_t> texels;
};

Bounds AroundAll(std::span<const DrawList::Item> items) {
  std::optional<Bounds> all;
  for (const DrawList::Item& item : items) {
    if (item.Shape->Shape().Indices.empty()) continue;
    const Bounds box = Transformed(item.Shape->LocalBounds(), item.Placement);
    all = United(all.value_or(box), box);
  }
  return all.value_or(Bounds{});
}

}  // namespace

ShadeMap ShadeMap::Bake(std::span<const DrawList::Item> casters, std::optional<Vec2> slope) {
  const Bounds box = AroundAll(casters);
  // Only the side towards which shadows fall grows: with a slope of (0.5, 0) and a top at 4 m,
  // max.x gains 2 m and min.x nothing.
  const Vec2 longest = slope.value_or(Vec2(0)) * std::max(box.Max().y, 0.F);
  const Vec2 min = Vec2(box.Min().x, box.Min().z) + glm::min(longest, 0.F) - ShadeMargin;
  const Vec2 max = Vec2(box.Max().x, box.Max().z) + glm::max(longest, 0.F) + ShadeMargin;
  // Each axis is capped by itself: 20 m take 240 texels, but 100 m take 1024, at 10.24 per metre.
  const Vec2 wanted = glm::min((max - min) * TexelsPerMetre, LargestShadeMap);
  const glm::ivec2 size = glm::max(glm::ivec2(RoundToInt(wanted.x), RoundToInt(wanted.y)), 1);
  const Vec2 density = Vec2(size) / (max - min);

  ShadeLayer sun(size);
  ShadeLayer sky(size);
  const Vec2 reach = slope.value_or(Vec2(0)) * density;
  std::vector<Vec3> points;  // Texels across and along, and metres up.
  for (const DrawList::Item& caster : casters) {
    const Geometry& shape = caster.Shape->Shape();
    points.clear();
    for (const Vertex& vertex : shape.Vertices) {
      const Vec3 point = caster.Placement * Vec4(vertex.Position, 1);
      points.emplace_back((Vec2(point.x, point.z) - min) * density, std::max(point.y, 0.F));
    }
    for (std::size_t i = 0; i + 2 < shape.Indices.size(); i += 3) {
      const Vec3 a = points[shape.Indices[i]];
      const Vec3 b = points[shape.Indices[i + 1]];
      const Vec3 c = points[shape.Indices[i + 2]];
      // Shifts each corner by its height: at 12 texels per metre, a slope of 0.5 moves a point 2 m
      // up by 12 texels. Without a slope the sun layer stays fully lit.
      if (slope) sun.Darken({Vec2(a) + reach * a.z, Vec2(b) + reach * b.z, Vec2(c) + reach * c.z});
      if (std::max({a.z, b.z, c.z}) < FootHeight) sky.Darken({Vec2(a), Vec2(b), Vec2(c)});
    }
  }
  sun.Blur(1);
  sky.Blur(3);
  sky.Blur(3);

  // Maps min to 0 and max to 1: between -10 and 10, x = 5 lands at 5 / 20 + 0.5 = 0.75.
  ShadeMap map{Bitmap(size.x, size.y), Vec4(1.F / (max - min), -min / (max - min))};
  for (std::size_t i = 0; i < map.Pixels.Bytes.size(); i += 4) {
    map.Pixels.Bytes[i] = sun[i / 4];
    map.Pixels.Bytes[i + 1] = sky[i / 4];
    map.Pixels.Bytes[i + 3] = 255;
  }
  return map;
}

}  // namespace Engine
