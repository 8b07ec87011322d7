/*
 * Tests a point and a segment against a sphere, working with squared lengths where it can.
 */
#include "Utils/Math/GeometryUtils.h"

#include <cmath>

namespace Utils::Math::GeometryUtils {

using namespace Engine;

bool IsInsideSphere(Vec3 point, Vec3 sphereCenter, float sphereRadius) {
  return SquaredLength(point - sphereCenter) <= sphereRadius * sphereRadius;
}

bool FindLineSphereIntersection(Vec3 point1, Vec3 point2, Vec3 sphereCenter, float sphereRadius,
                                Vec3& intersectionPoint) {
  intersectionPoint = Vec3(0);
  const Vec3 segment = point2 - point1;
  const Vec3 offset = point1 - sphereCenter;
  const float a = SquaredLength(segment);
  const float b = 2 * glm::dot(offset, segment);
  const float c = SquaredLength(offset) - sphereRadius * sphereRadius;
  const float discriminant = b * b - 4 * a * c;
  // Two equal points leave a at 0, which must not reach the division.
  if (a == 0 || discriminant < 0) return false;

  // The smaller root is the entry. From z = -5 to z = 5 through a unit sphere at the origin, a =
  // 100, b = -100, c = 24 and t = 0.4, so z = -1.
  const float t = (-b - std::sqrt(discriminant)) / (2 * a);
  if (t < 0 || t > 1) return false;
  intersectionPoint = point1 + segment * t;
  return true;
}

}  // namespace Utils::Math::GeometryUtils
