/*
 * Converts between headings and directions and does the small vector sums of movement and aiming
 * on the ground plane. The functions share no state, and each returns its result by value.
 */
#include "Utils/Math/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace Utils::Math::MathUtils {

using namespace Engine;

Vec3 AngleToVector(float angleDeg) {
  const float angle = glm::radians(angleDeg);
  return {std::sin(angle), 0, std::cos(angle)};
}

float VectorToAngle(Vec3 targetDir) {
  const float squaredLength = SquaredLength(targetDir);
  if (squaredLength < 1e-15F) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = std::clamp(targetDir.z / std::sqrt(squaredLength), -1.F, 1.F);
  const float angle = glm::degrees(std::acos(cosine));
  // The arc cosine knows no side, so x supplies the sign: (-1, 0, 0) gives -90, while straight
  // back, with x = 0, gives +180.
  return targetDir.x >= 0 ? angle : -angle;
}

Vec3 ClampMagnitude(Vec3 v, float max, float min) {
  const float squaredLength = SquaredLength(v);
  if (squaredLength > max * max) return Normalized(v) * max;
  if (squaredLength < min * min) return Normalized(v) * min;
  return v;
}

Vec3 CubicBezier(Vec3 start, Vec3 startHandle, Vec3 endHandle, Vec3 end, float t) {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle +
         t * t * t * end;
}

std::vector<Vec3> FindLineCircleIntersection(Vec3 center, float radius, Vec3 pointOnLine,
                                             Vec3 direction) {
  const Vec3 d = Normalized(direction);
  const Vec2 offset = WorldToInput(pointOnLine - center);
  const float a = SquaredLength(d);
  const float b = 2 * glm::dot(offset, WorldToInput(d));
  const float c = SquaredLength(offset) - radius * radius;
  const float discriminant = b * b - 4 * a * c;
  // A zero direction has no line to follow. The negated test also turns away a NaN, which a plain
  // "less than 0" would let through.
  if (a == 0 || !(discriminant >= 0)) return {};

  const float root = std::sqrt(discriminant);
  std::vector<Vec3> points{pointOnLine + d * ((-b + root) / (2 * a))};
  if (discriminant > 0) points.push_back(pointOnLine + d * ((-b - root) / (2 * a)));
  return points;
}

std::vector<Vec3> MergeRadiallySortedPoints(std::span<const Vec3> sortedPoints, float threshold) {
  std::vector<Vec3> means;
  float count = 0;
  for (const Vec3& point : sortedPoints) {
    if (!means.empty() && glm::distance(means.back(), point) <= threshold) {
      // Weights the old mean by the points already in it. With a threshold of 1, points at 0, 1
      // and 1.5 on one axis give 0.5 and then (0.5 * 2 + 1.5) / 3, about 0.83.
      means.back() = (means.back() * count + point) / (count + 1);
      ++count;
    } else {
      means.push_back(point);
      count = 1;
    }
  }
  return means;
}

}  // namespace Utils::Math::MathUtils
