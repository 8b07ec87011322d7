#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed, in metres: x right, y up, z forward. Angles are in degrees, and a
// positive turn about the up axis is clockwise seen from above.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A box aligned with the axes.
struct Bounds {
  Vec3 Center{0};
  Vec3 Extents{0};  ///< Half the size.

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.F, (max - min) / 2.F}; }
  Vec3 Min() const { return Center - Extents; }
  Vec3 Max() const { return Center + Extents; }
  bool Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - Center), Extents));
  }
};

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction = Axis::Forward;

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

template <glm::length_t N>
float SquaredLength(glm::vec<N, float> vector) {
  return glm::dot(vector, vector);
}

/// True for a length below 0.00001.
template <glm::length_t N>
bool IsZero(glm::vec<N, float> vector) {
  return SquaredLength(vector) < 1e-10F;
}

/// The unit vector, or zero for a length of 0.00001 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

inline float Clamp01(float value) { return glm::clamp(value, 0.F, 1.F); }

/// The fraction is limited to 0..1.
template <class T>
T Lerp(T from, T to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}

float MoveTowards(float from, float to, float step);

/// The value wrapped into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one heading to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour; what does not fit an int gives the nearest that does.
int RoundToInt(float value);

/// The angle between two directions, 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// The same, negative when the turn about the axis is anticlockwise.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Points the forward axis along a direction; no rotation for a zero one.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace Engine
