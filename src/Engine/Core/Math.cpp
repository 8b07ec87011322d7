/*
 * Steps, wraps and rounds numbers, and builds angles and rotations from vectors. Degrees become
 * radians only at the glm calls. Directions too short to normalize give a zero angle or no
 * rotation.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

/// Any unit vector at a right angle to this one.
Vec3 Perpendicular(Vec3 unit) {
  // Near Up the cross product would shrink towards zero, so Forward takes over.
  return glm::normalize(glm::cross(std::abs(unit.y) < 0.9F ? Axis::Up : Axis::Forward, unit));
}

}  // namespace

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

float Repeat(float value, float length) {
  // Floor rounds down, so negatives wrap too: -30 in 360 gives -30 + 360 = 330.
  return std::min(std::max(value - std::floor(value / length) * length, 0.F), length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped as double, since float cannot hold the largest int exactly and the cast would
  // overflow.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
  if (lengths < 1e-15F) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.F, 1.F)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) >= 0 ? angle : -angle;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? NoRotation : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return NoRotation;
  forward = glm::normalize(forward);
  const Vec3 side = glm::cross(up, forward);
  // Up is zero or parallel to forward here, so it fixes no roll.
  if (IsZero(side)) return FromToRotation(Axis::Forward, forward);
  const Vec3 right = glm::normalize(side);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return NoRotation;
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float cosine = glm::dot(from, to);
  if (cosine < -0.999999F) return AngleAxis(180, Perpendicular(from));
  // Halves the angle without trigonometry: at 90 degrees (1, axis) normalizes to the cosine and
  // sine of 45. For opposite directions both parts vanish, hence the half turn above.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

}  // namespace Engine
