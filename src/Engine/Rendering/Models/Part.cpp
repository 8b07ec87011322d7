/*
 * Turns the description of one part into coloured triangles. A shape is made standing along y,
 * then tapered, leaned, dented and laid along its axis. Only after that are its heights measured
 * again, for the base and for the blend from foot to top. Corners are merged as they are added,
 * which needs equal place, tint and nearly equal normal.
 */
#include "Engine/Rendering/Models/Part.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Engine/Data/Read.h"
#include "Engine/Rendering/Models/Dice.h"
#include "Engine/Rendering/Models/Shapes.h"

namespace Engine {

namespace {

using Shapes::Shape;

/// Takes a shape from standing along y to lying along the part's axis. An outline's first number
/// then runs along x (along z for the x axis), and its second runs up.
glm::mat3 PartAxes(const Data& axis) {
  // The three vectors are columns: where the standing shape's x, y and z go.
  if (!axis || axis.Text() == "y") return glm::mat3(1);
  if (axis.Text() == "x") return {Axis::Forward, Axis::Right, Axis::Up};
  if (axis.Text() == "z") return {Axis::Right, Axis::Forward, Axis::Up};
  axis.Fail("expected x, y or z");
}

std::vector<Vec2> PartPoints(const Data& list) {
  if (list.Items().size() < 2 || list.Items().size() > 64) list.Fail("expected 2 to 64 points");
  return Read<std::vector<Vec2>>(list);
}

Shape StandingShape(const Data& part, const glm::mat3& axes, Fineness fineness) {
  int sides = ReadOr(part["sides"], 8);
  if (sides < 3 || sides > 64) part["sides"].Fail("expected 3 to 64 sides");
  float bevel = ReadOr(part["bevel"], 0.F);
  if (fineness == Fineness::Rough) {
    // Takes two thirds of the sides, but no fewer than 6 unless fewer were written: 12 become 8, 8
    // become 6, and 4 stay 4.
    sides = std::min(sides, std::max(6, sides * 2 / 3));
    bevel = 0;
  }
  const auto size = [&](const Data& value) {
    const Vec3 written = Read<Vec3>(value);
    if (std::min({written.x, written.y, written.z}) < 0) value.Fail("a size cannot be negative");
    // Multiplying from the left undoes the axes. Sizes are thus written as the part finally lies,
    // and for the x axis the written x becomes the standing height.
    return written * axes;
  };

  // The first key found in this order decides the shape.
  if (const Data box = part["box"]) return Shapes::Box(size(box), bevel);
  if (const Data wedge = part["wedge"]) return Shapes::Wedge(size(wedge));
  if (const Data sphere = part["sphere"]) return Shapes::Sphere(size(sphere), sides);
  if (const Data dome = part["dome"]) return Shapes::Dome(size(dome), sides);
  if (const Data tube = part["cylinder"]) return Shapes::Cylinder(size(tube), sides, bevel);
  if (const Data cone = part["cone"]) return Shapes::Cone(size(cone), sides);
  if (const Data torus = part["torus"]) return Shapes::Torus(size(torus), sides);
  if (const Data plane = part["plane"]) return Shapes::Plane(size(plane));
  if (const Data lathe = part["lathe"]) return Shapes::Lathe(PartPoints(lathe), sides);
  if (const Data disc = part["disc"]) {
    return Shapes::Disc(size(disc), sides, ReadOr(part["hole"], 0.F));
  }
  if (const Data prism = part["prism"]) {
    return Shapes::Prism(PartPoints(prism), ReadOr(part["thickness"], 0.F));
  }
  part.Fail("a part needs a shape, a group or a model");
}

/// The lowest and the highest y.
Vec2 HeightRange(const Shape& shape) {
  Vec2 range(shape.empty() ? 0 : shape[0][0].y);
  for (const auto& triangle : shape) {
    for (const Vec3 corner : triangle) {
      range = {std::min(range.x, corner.y), std::max(range.y, corner.y)};
    }
  }
  return range;
}

float ShareOfHeight(Vec3 point, Vec2 range) {
  // A flat shape counts as all top, which also avoids dividing by zero.
  return range.y > range.x ? (point.y - range.x) / (range.y - range.x) : 1;
}

void Deform(Shape& shape, const Data& part, const glm::mat3& axes) {
  const Vec2 taper = ReadOr(part["taper"], Vec2(1));
  const Vec2 lean = ReadOr(part["lean"], Vec2(0));
  const float rough = ReadOr(part["rough"], 0.F);
  // Measured before any corner moves, since taper and lean both go by the original height.
  const Vec2 range = HeightRange(shape);
  for (auto& triangle : shape) {
    for (Vec3& corner : triangle) {
      const float height = ShareOfHeight(corner, range);
      // The foot keeps its width and the top gets the full taper: a taper of 0.5 leaves 0.75
      // halfway up.
      const Vec2 across = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), taper, height);
      // Corners that meet throw the same dice, so a rough shape stays closed.
      const Vec3 dent = Dice(corner).InCube() * rough;
      corner =
          axes * (Vec3(across.x, corner.y, across.y) + Vec3(lean.x, 0, lean.y) * height + dent);
    }
    // Axes that mirror would turn the faces inward, so two corners are swapped back.
    if (glm::determinant(axes) < 0) std::swap(triangle[1], triangle[2]);
  }
}

/// Neighbouring faces share a corner that looks the same on both, so that it is placed and lit
/// once.
void AddCorner(Geometry& geometry, const Vertex& corner) {
  constexpr std::ptrdiff_t FarthestNeighbour = 48;
  auto& vertices = geometry.Vertices;
  // Searching only the latest vertices keeps the cost of a corner bounded. A match farther back is
  // missed, which costs one more vertex but looks the same.
  const auto recent = vertices.end() - std::min(std::ssize(vertices), FarthestNeighbour);
  const auto same = std::find_if(recent, vertices.end(), [&corner](const Vertex& other) {
    return other.Position == corner.Position && other.Tint == corner.Tint &&
           SquaredLength(other.Normal - corner.Normal) < 1e-8F;
  });
  // The index must be taken before the push, which may invalidate the iterators. When nothing
  // matched it equals the size, which is just where the new vertex lands.
  geometry.Indices.push_back(static_cast<std::uint32_t>(same - vertices.begin()));
  if (same == vertices.end()) vertices.push_back(corner);
}

}  // namespace

Geometry BuildPart(const Data& part, const PartColors& colors, Fineness fineness) {
  const glm::mat3 axes = PartAxes(part["axis"]);
  Shape shape = StandingShape(part, axes, fineness);
  Deform(shape, part, axes);

  // These heights are along the model's y, so a part lying on its side still blends from bottom to
  // top.
  const Vec2 range = HeightRange(shape);
  // A rough shape sinks by the depth of its dents, so that none of it hovers.
  const Vec3 shift(0, part["base"] ? -range.x - 2 * ReadOr(part["rough"], 0.F) : 0, 0);
  const float vary = ReadOr(part["vary"], 0.F);
  Geometry geometry;
  for (const auto& [a, b, c] : shape) {
    const Vec3 across = glm::cross(b - a, c - a);
    // A triangle without area has no direction to normalize, and nothing of it would show.
    if (SquaredLength(across) < 1e-14F) continue;
    const Vec3 normal = colors.Glows ? Vec3(0) : glm::normalize(across);
    // One shade for the whole triangle: a vary of 0.1 gives 0.9 to 1.1. Neighbours then differ in
    // tint and no longer share corners.
    const Color shade(Vec3(1 + Dice(a + b + c).Signed() * vary), 1);
    for (const Vec3 corner : {a, b, c}) {
      // Uses the corner before the shift, because the range was measured there too.
      const Color tint =
          Lerp(colors.Foot.value_or(colors.Top), colors.Top, ShareOfHeight(corner, range));
      AddCorner(geometry, {corner + shift, normal, {}, tint * shade});
    }
  }
  return geometry;
}

}  // namespace Engine
