/*
 * Reads anchors and margins from data, and maps rectangles and points between planes. Lists are
 * told apart by their length, and an anchor that is not a list is looked up by name.
 */
#include "Engine/Canvas/Rect.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "Engine/Data/Read.h"

namespace Engine {
namespace {

const std::array<std::pair<std::string_view, Anchor>, 16> NamedAnchors{{
    {"Center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"Top", {{0.5F, 1}, {0.5F, 1}}},
    {"Bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"Left", {{0, 0.5F}, {0, 0.5F}}},
    {"Right", {{1, 0.5F}, {1, 0.5F}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5F}, {1, 0.5F}}},
    {"FillHeight", {{0.5F, 0}, {0.5F, 1}}},
}};

bool HasFourItems(const Data& data) { return data.IsList() && data.Items().size() == 4; }

}  // namespace

Anchor Anchor::FromData(const Data& data) {
  if (HasFourItems(data)) {
    const auto edges = Read<Vec4>(data);
    return {{edges.x, edges.y}, {edges.z, edges.w}};
  }
  // Both corners are the same, so the anchor is a point.
  if (data.IsList()) return {Read<Vec2>(data), Read<Vec2>(data)};
  for (const auto& [name, anchor] : NamedAnchors) {
    if (name == data.Text()) return anchor;
  }
  data.Fail("'" + data.Text() + "' is no anchor; try Center, Top, BottomLeft, Fill or FillTop");
}

Margin Margin::FromData(const Data& data) {
  if (!HasFourItems(data)) return {Read<Vec2>(data), Read<Vec2>(data)};
  const auto edges = Read<Vec4>(data);
  // The file's order is left, top, right, bottom, so the corners take items 0 and 3, then 2 and 1.
  return {{edges.x, edges.w}, {edges.z, edges.y}};
}

Rect PlaneMap::operator()(const Rect& rect) const {
  // Absolute axes give the extent of a turned rectangle: 4 by 2 after a quarter turn is 2 by 4.
  const Vec2 size = glm::abs(Right) * rect.Size().x + glm::abs(Up) * rect.Size().y;
  return Rect::Around((*this)(rect.Center()), size);
}

PlaneMap PlaneMap::operator*(const PlaneMap& inner) const {
  // Axes are directions, so they are mapped without the origin.
  const PlaneMap turn{Right, Up};
  return {turn(inner.Right), turn(inner.Up), (*this)(inner.Origin)};
}

Vec2 PlaneMap::Unmap(Vec2 point) const {
  // The signed area that a unit square is mapped to. Near zero there is no inverse, and the far
  // point returned lies outside any ordinary rectangle.
  const float area = Right.x * Up.y - Right.y * Up.x;
  if (std::abs(area) < 1e-12F) return Vec2(std::numeric_limits<float>::max());
  const Vec2 offset = point - Origin;
  return Vec2(offset.x * Up.y - offset.y * Up.x, offset.y * Right.x - offset.x * Right.y) / area;
}

}  // namespace Engine
