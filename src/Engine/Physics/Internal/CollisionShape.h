#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Physics/Internal/RigidPose.h"

class btCollisionShape;

namespace Engine {

/// Where a ray or a moving sphere first meets a shape.
struct Impact {
  float Distance;
  Vec3 Point;
  Vec3 Normal;
};

/// The space between a probe and a convex piece of another shape.
struct Gap {
  float Distance;  ///< Negative when they overlap.
  Vec3 Normal;     ///< From the piece toward the probe.
  Vec3 Point;      ///< On the piece.
};

/// A collider's geometry at one scale, around the origin. It never changes.
class CollisionShape {
 public:
  static std::unique_ptr<CollisionShape> Box(Vec3 extents);
  /// Everything within the radius of the segment from -tip to tip, which lies along an axis.
  static std::unique_ptr<CollisionShape> Capsule(Vec3 tip, float radius);
  static std::unique_ptr<CollisionShape> Mesh(std::span<const Vec3> vertices,
                                              std::span<const int> triangles, Vec3 scale,
                                              bool convex);

  virtual ~CollisionShape() = default;

  virtual btCollisionShape& Bullet() const = 0;
  virtual Bounds BoundsAt(const RigidPose& pose) const = 0;

  /// The point itself when it is inside; nothing when the shape is farther away than the reach.
  virtual std::optional<Vec3> ClosestPoint(Vec3 point, float reach) const = 0;

  /// The direction has unit length. A sweep that starts inside meets nothing.
  virtual std::optional<Impact> Sweep(const Ray& ray, float radius, float distance) const = 0;
};

/// Reports the gap between a convex probe and each piece of a shape that is within reach of it: one
/// at most, unless the shape is a surface of triangles. A probe that is not convex finds nothing.
void ForEachGap(const btCollisionShape& probe, const RigidPose& probePose,
                const btCollisionShape& shape, const RigidPose& pose, float reach,
                const std::function<void(const Gap&)>& report);

}  // namespace Engine
