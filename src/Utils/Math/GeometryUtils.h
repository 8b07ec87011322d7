#pragma once

#include "Engine/Core/Math.h"

namespace Utils::Math::GeometryUtils {

/// The surface counts as inside.
bool IsInsideSphere(Engine::Vec3 point, Engine::Vec3 sphereCenter, float sphereRadius);

/// Where the segment between two points enters a sphere. False, and the zero vector, when it
/// misses the sphere or starts inside it.
bool FindLineSphereIntersection(Engine::Vec3 point1, Engine::Vec3 point2, Engine::Vec3 sphereCenter,
                                float sphereRadius, Engine::Vec3& intersectionPoint);

}  // namespace Utils::Math::GeometryUtils
