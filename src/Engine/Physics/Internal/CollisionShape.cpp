/*
 * Answers closest-point and sweep questions about boxes, capsules, spheres and meshes, and
 * measures the gaps between Bullet shapes. Points and rays are given in the shape's own space,
 * while BoundsAt and ForEachGap take poses. RoundedBox does its own arithmetic and keeps a Bullet
 * shape only to hand out; MeshShape puts its questions to Bullet, and finds its closest point
 * through ForEachGap with a probe of no size.
 */
#include "Engine/Physics/Internal/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

/// Bullet needs every shape to have some thickness, and rounds edges off by its margin.
constexpr float ThinnestShape = 0.001F;
constexpr float EdgeMargin = 0.005F;

// Half the size of the upright box around a turned one. The columns are the box's axes in the
// world, and each adds its absolute share: (2, 1, 1) turned 90 degrees about y becomes (1, 1, 2).
Vec3 TurnedExtents(Vec3 extents, Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y +
         glm::abs(axes[2]) * extents.z;
}

/// Everything within a radius of a box: with no radius a box, around a segment a capsule, around a
/// point a sphere. Sight and vision cones ask thousands of questions of these in every frame, so
/// they are answered in closed form, which is exact and many times faster than a general solver.
class RoundedBox final : public CollisionShape {
 public:
  RoundedBox(Vec3 core, float rounding, std::unique_ptr<btCollisionShape> bullet)
      : core(core), rounding(rounding), bullet(std::move(bullet)) {}

  btCollisionShape& Bullet() const override { return *bullet; }

  // The rounding is added after turning, since it reaches equally far in every direction.
  Bounds BoundsAt(const RigidPose& pose) const override {
    return {pose.Position, TurnedExtents(core, pose.Rotation) + rounding};
  }

  std::optional<Vec3> ClosestPoint(Vec3 point, float reach) const override {
    const Vec3 onCore = glm::clamp(point, -core, core);
    const float distance = glm::distance(point, onCore);
    // Also keeps the division below from meeting a distance of zero.
    if (distance <= rounding) return point;
    // Written as a negation so that a distance that is not a number finds nothing.
    if (!(distance <= rounding + reach)) return std::nullopt;
    // With a rounding of 0.5 and a point 2 away from the core, the answer lies a quarter of the
    // way out.
    return onCore + (point - onCore) * (rounding / distance);
  }

  std::optional<Impact> Sweep(const Ray& ray, float radius, float distance) const override {
    // A moving sphere against a box is the same as a point against a box rounded by the sphere's
    // radius. Only a bare ray against a sharp box can do without the stepping.
    return rounding + radius > 0 ? CloseIn(ray, radius, distance) : Pierce(ray, distance);
  }

 private:
  /// A ray is inside a box while it is between all three pairs of faces.
  std::optional<Impact> Pierce(const Ray& ray, float distance) const {
    // Stays at or below zero when the ray starts inside or the box lies behind it, which the test
    // after the loop turns into a miss.
    float entry = -1;
    float exit = distance;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const float speed = ray.Direction[axis];
      // Parallel to this pair of faces, the ray is between them all the way or not at all, and
      // dividing by the speed would be meaningless.
      if (speed == 0) {
        if (std::abs(ray.Origin[axis]) > core[axis]) return std::nullopt;
        continue;
      }
      const float farFace = std::copysign(core[axis], speed);
      exit = std::min(exit, (farFace - ray.Origin[axis]) / speed);
      // The last pair of faces to be entered decides both the distance and the normal. From (-3,
      // 0, 0) along +x, a core of (1, 1, 1) is entered at 2 and left at 4, with the normal (-1, 0,
      // 0).
      if (const float reached = (-farFace - ray.Origin[axis]) / speed; reached > entry) {
        entry = reached;
        entryAxis = axis;
      }
    }
    // Since the exit began as the length of the ray, this also drops boxes that are too far away.
    if (entry <= 0 || entry > exit) return std::nullopt;
    Vec3 normal(0);
    normal[entryAxis] = -std::copysign(1.F, ray.Direction[entryAxis]);
    return Impact{entry, ray.At(entry), normal};
  }

  /// Nothing of a convex shape lies before the plane through its closest point, so it is safe to
  /// go as far as that plane and look again.
  std::optional<Impact> CloseIn(const Ray& ray, float radius, float distance) const {
    // A sweep that has not come to touch after this many looks counts as a miss.
    constexpr int MostLooks = 24;
    constexpr float Touching = 1e-4F;
    float travelled = 0;
    for (int look = 0; look < MostLooks && travelled <= distance; ++look) {
      const Vec3 center = ray.At(travelled);
      const Vec3 onCore = glm::clamp(center, -core, core);
      const Vec3 normal = Normalized(center - onCore);
      const float gap = glm::distance(center, onCore) - rounding - radius;
      // Starting in contact meets nothing. This has to come before the normal is used, since a
      // center inside the core has no direction to the surface. On later looks, a gap at or below
      // zero is a touch.
      if (look == 0 && gap <= 0) break;
      if (gap < Touching) return Impact{travelled, onCore + normal * rounding, normal};
      const float approach = -glm::dot(ray.Direction, normal);
      // Moving along the plane or away from it, the sphere can never reach what lies behind it.
      if (approach <= 0) break;
      // Heading 60 degrees off the normal closes half a unit of gap per unit travelled, so a gap
      // of 2 allows a step of 4.
      travelled += gap / approach;
    }
    return std::nullopt;
  }

  // Half the size of the inner box, without the rounding: a capsule with its tip at (0, 1, 0) and
  // a radius of 0.5 reaches up to 1.5.
  Vec3 core;
  float rounding;
  std::unique_ptr<btCollisionShape> bullet;
};

// A mesh at one scale, either as the convex hull of all its vertices or as a bare surface of
// triangles. The hull ignores the triangle list.
class MeshShape final : public CollisionShape {
 public:
  MeshShape(std::span<const Vec3> vertices, std::span<const int> triangles, Vec3 scale,
            bool convex) {
    const auto corner = [&](std::size_t i) { return ToBullet(vertices[triangles[i]] * scale); };
    if (convex) {
      auto hull = std::make_unique<btConvexHullShape>();
      // Adding a point does not refresh the bounds here; recalcLocalAabb does so once for them
      // all, and counts in the margin, which must be set by then.
      for (const Vec3 vertex : vertices) hull->addPoint(ToBullet(vertex * scale), false);
      hull->setMargin(ThinnestShape);
      hull->recalcLocalAabb();
      bullet = std::move(hull);
      return;
    }
    // Every three indices make a triangle, so their number must be a multiple of three.
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      surface.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    bullet = std::make_unique<btBvhTriangleMeshShape>(&surface, false);
  }

  btCollisionShape& Bullet() const override { return *bullet; }

  Bounds BoundsAt(const RigidPose& pose) const override {
    btVector3 min;
    btVector3 max;
    bullet->getAabb(ToBullet(pose), min, max);
    return Bounds::Between(FromBullet(min), FromBullet(max));
  }

  std::optional<Vec3> ClosestPoint(Vec3 point, float reach) const override {
    std::optional<Gap> least;
    const auto keepLeast = [&](const Gap& gap) {
      // A surface reports a gap for each triangle within reach, in no useful order.
      if (!least || gap.Distance < least->Distance) least = gap;
    };
    ForEachGap(btSphereShape(0), {point}, *bullet, {}, reach, std::cref(keepLeast));
    if (!least) return std::nullopt;
    return least->Distance <= 0 ? point : least->Point;
  }

  std::optional<Impact> Sweep(const Ray& ray, float radius, float distance) const override {
    // Bullet may report a hit for a sphere that already touches at the start, so such a sweep is
    // ruled out first.
    if (distance <= 0 || ClosestPoint(ray.Origin, radius)) return std::nullopt;
    btCollisionObject object;
    object.setCollisionShape(bullet.get());
    const btTransform from = ToBullet(RigidPose{ray.Origin});
    const btTransform to = ToBullet(RigidPose{ray.At(distance)});
    if (radius == 0) {
      btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
      btCollisionWorld::rayTestSingle(from, to, &object, bullet.get(), btTransform::getIdentity(),
                                      hit);
      return ImpactOf(hit, distance);
    }
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, bullet.get(),
                                        btTransform::getIdentity(), hit, 0);
    return ImpactOf(hit, distance);
  }

 private:
  static std::optional<Impact> ImpactOf(const auto& hit, float distance) {
    if (!hit.hasHit()) return std::nullopt;
    // Bullet gives the hit as a share of the path: 0.25 of a sweep of 8 is a distance of 2.
    return Impact{hit.m_closestHitFraction * distance, FromBullet(hit.m_hitPointWorld),
                  Normalized(FromBullet(hit.m_hitNormalWorld))};
  }

  // Declared before the Bullet shape, which refers to these triangles instead of copying them, and
  // so destroyed after it. Stays empty for a hull.
  btTriangleMesh surface;
  std::unique_ptr<btCollisionShape> bullet;
};

/// Measures one probe against convex pieces that share a pose.
class GapFinder final : public btTriangleCallback {
 public:
  // Keeps references to the probe and the callback, so it must not outlive the call that made it.
  // The probe is Bullet's A and the piece its B, which makes the normals point toward the probe.
  GapFinder(const btConvexShape& probe, const RigidPose& probePose, const RigidPose& pose,
            float reach, const std::function<void(const Gap&)>& report)
      : probe(probe), reach(reach), report(report) {
    input.m_transformA = ToBullet(probePose);
    input.m_transformB = ToBullet(pose);
  }

  void Measure(const btConvexShape& piece) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector result;
    btGjkPairDetector(&probe, &piece, &simplex, &penetration)
        .getClosestPoints(input, result, nullptr);
    // With a reach of 0, only pieces that touch or overlap the probe are reported.
    if (!result.m_hasResult || result.m_distance > reach) return;
    report({result.m_distance, FromBullet(result.m_normalOnBInWorld),
            FromBullet(result.m_pointInWorld)});
  }

  void Measure(const btConcaveShape& surface) {
    btVector3 min;
    btVector3 max;
    // The triangles are stored in the surface's own space, so the probe's bounds are taken there
    // too, then widened by the reach to bring in triangles that are near but not touching.
    probe.getAabb(input.m_transformB.inverseTimes(input.m_transformA), min, max);
    const btVector3 around(reach, reach, reach);
    surface.processAllTriangles(this, min - around, max + around);
  }

 private:
  // Bullet calls this for each triangle that may lie in the widened bounds; the exact test is left
  // to Measure.
  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Without this, Bullet's default margin would thicken the triangle and shorten every gap.
    triangle.setMargin(0);
    Measure(triangle);
  }

  const btConvexShape& probe;
  float reach;
  const std::function<void(const Gap&)>& report;
  btGjkPairDetector::ClosestPointInput input;
};

}  // namespace

std::unique_ptr<CollisionShape> CollisionShape::Box(Vec3 extents) {
  // Only Bullet's copy is thickened. A flat box with extents (1, 0, 1) keeps a core of no height
  // for rays and closest points.
  auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(extents, ThinnestShape)));
  box->setMargin(std::min(box->getMargin(), EdgeMargin));
  return std::make_unique<RoundedBox>(extents, 0, std::move(box));
}

std::unique_ptr<CollisionShape> CollisionShape::Capsule(Vec3 tip, float radius) {
  // Raised before both uses, so Bullet's shape and the closed form agree on the radius.
  radius = std::max(radius, ThinnestShape);
  const auto makeBullet = [&]() -> std::unique_ptr<btCollisionShape> {
    // Bullet's height runs between the centers of the two caps: a tip at 1 gives 2, and a radius
    // of 0.5 makes the whole capsule 3 long.
    if (tip.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * tip.x);
    if (tip.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * tip.y);
    if (tip.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * tip.z);
    return std::make_unique<btSphereShape>(radius);
  };
  return std::make_unique<RoundedBox>(tip, radius, makeBullet());
}

std::unique_ptr<CollisionShape> CollisionShape::Mesh(std::span<const Vec3> vertices,
                                                     std::span<const int> triangles, Vec3 scale,
                                                     bool convex) {
  return std::make_unique<MeshShape>(vertices, triangles, scale, convex);
}

void ForEachGap(const btCollisionShape& probe, const RigidPose& probePose,
                const btCollisionShape& shape, const RigidPose& pose, float reach,
                const std::function<void(const Gap&)>& report) {
  if (!probe.isConvex()) return;
  GapFinder finder(static_cast<const btConvexShape&>(probe), probePose, pose, reach, report);
  if (shape.isConvex()) {
    finder.Measure(static_cast<const btConvexShape&>(shape));
  } else {
    // The cast is unchecked: whatever is not convex must be a surface of triangles, never a
    // compound.
    finder.Measure(static_cast<const btConcaveShape&>(shape));
  }
}

}  // namespace Engine
