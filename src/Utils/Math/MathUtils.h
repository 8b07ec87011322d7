#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// An input vector (x, y) stands for (x, 0, y) on the ground. A heading is in degrees from the
/// forward axis towards the right one.
namespace Utils::Math::MathUtils {

inline Engine::Vec3 InputToWorld(Engine::Vec2 vector) { return {vector.x, 0, vector.y}; }
inline Engine::Vec2 WorldToInput(Engine::Vec3 vector) { return {vector.x, vector.z}; }

/// The unit vector of a heading.
Engine::Vec3 AngleToVector(float angleDeg);

/// The signed angle from the forward axis, in (-180, 180]; 0 for the zero vector. Height takes
/// part, so flatten a direction first to get its heading.
float VectorToAngle(Engine::Vec3 targetDir);

/// Scales a vector into a range of lengths. The zero vector stays zero.
Engine::Vec3 ClampMagnitude(Engine::Vec3 v, float max, float min);

Engine::Vec3 CubicBezier(Engine::Vec3 start, Engine::Vec3 startHandle, Engine::Vec3 endHandle,
                         Engine::Vec3 end, float t);

/// Where a line crosses a circle on the ground: no, one or two points, the farther one first.
std::vector<Engine::Vec3> FindLineCircleIntersection(Engine::Vec3 center, float radius,
                                                     Engine::Vec3 pointOnLine,
                                                     Engine::Vec3 direction);

/// Replaces each run of points that lie within `threshold` of their running mean by that mean.
std::vector<Engine::Vec3> MergeRadiallySortedPoints(std::span<const Engine::Vec3> sortedPoints,
                                                    float threshold);

}  // namespace Utils::Math::MathUtils
