#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// The shapes that models are made of. Each is centred on the origin and stands along the y axis;
/// a size is that of the box around it.
namespace Engine::Shapes {

/// Clockwise seen from outside.
using Triangle = std::array<Vec3, 3>;
using Shape = std::vector<Triangle>;

/// The bevel cuts every edge back by so many metres.
Shape Box(Vec3 size, float bevel);
/// A ramp that rises toward -z.
Shape Wedge(Vec3 size);
Shape Sphere(Vec3 size, int sides);
Shape Dome(Vec3 size, int sides);
Shape Cylinder(Vec3 size, int sides, float bevel);
Shape Cone(Vec3 size, int sides);
/// A ring whose tube is as thick as the ring is high.
Shape Torus(Vec3 size, int sides);
/// A round face that looks up, with a hole of this share of its width.
Shape Disc(Vec3 size, int sides, float hole);
/// A rectangle that looks up.
Shape Plane(Vec3 size);

/// The pairs of radius and height, from the bottom up, swept about the axis. Not centred.
Shape Lathe(std::span<const Vec2> profile, int sides);
/// An outline of x and z, which must not cross itself, given thickness. With none it is one face.
Shape Prism(std::span<const Vec2> outline, float thickness);

}  // namespace Engine::Shapes
