/*
 * Tests points against colliders and picks points on or in them. The concrete shape is found by
 * casting, and a shape without a branch falls through to an error or an empty list. Mind the
 * spaces: containment takes a world point, the cover and random points come from world bounds and
 * the closest-point query, and the outline points stay local and unscaled.
 */
#include "Utils/EngineUtils/Extensions/ColliderExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"

namespace Utils::EngineUtils::Extensions {

using namespace Engine;

namespace {

/// From a capsule's centre to that of its upper cap.
float HalfSpine(const CapsuleCollider& capsule) { return capsule.Height() / 2 - capsule.Radius(); }

// The lower four corners come first, then the upper four in the same order around, so corners i
// and i + 4 share an upright edge.
std::vector<Vec3> CornersOf(const BoxCollider& box) {
  std::vector<Vec3> corners;
  for (const float y : {-1.F, 1.F}) {
    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      corners.push_back(box.Center() + Vec3(side.x, y, side.y) * box.Size() / 2.F);
    }
  }
  return corners;
}

/// Five points on each of a sphere's rings, which lie 45 degrees apart: 0 on top, 4 at the bottom.
void AddRings(std::vector<Vec3>& points, Vec3 center, float radius, int first, int last) {
  for (int ring = first; ring <= last; ++ring) {
    const float down = glm::radians(45.F * static_cast<float>(ring));
    // The fifth point, at 360 degrees, falls on the first again and closes the ring. At the poles,
    // rings 0 and 4, all five coincide.
    for (int i = 0; i <= 4; ++i) {
      const float around = glm::radians(90.F * static_cast<float>(i));
      points.push_back(center + radius * Vec3(std::sin(down) * std::cos(around), std::cos(down),
                                              std::sin(down) * std::sin(around)));
    }
  }
}

}  // namespace

bool ColliderExtensions::ContainsPoint(const Collider& collider, Vec3 point) {
  const Transform& transform = collider.GetTransform();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // In local space the box is aligned with the axes, so half its size on either side of zero is
    // enough to test against.
    return Bounds{Vec3(0), box->Size() / 2.F}.Contains(transform.InverseTransformPoint(point));
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const Vec3 offset = transform.InverseTransformPoint(point) - capsule->Center();
    // `std::clamp` needs a lower bound that is not above the upper one, and the half spine is
    // negative for a capsule lower than twice its radius.
    const float half = std::abs(HalfSpine(*capsule));
    // The nearest point of the spine decides. With height 2 and radius 0.5 the half spine is 0.5;
    // an offset of 0.9 straight up clamps to 0.5, which leaves 0.4, so the point is inside.
    const float onSpine = std::clamp(offset.y, -half, half);
    return glm::distance(offset, Axis::Up * onSpine) <= capsule->Radius();
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // Measured in world space, so the radius has to be scaled as well: 0.5 at an x scale of 2
    // reaches 1 unit.
    return glm::distance(transform.TransformPoint(sphere->Center()), point) <=
           sphere->Radius() * transform.Scale().x;
  }
  Log::Error(
      fmt::format("Collider type {} is not supported or requires convex mesh for MeshCollider.",
                  TypeName(typeid(collider))));
  return false;
}

std::array<Vec3, 6> ColliderExtensions::ProjectedBoundingPoints(const Collider& collider) {
  const Bounds bounds = collider.WorldBounds();
  // Directions at first, in units of the bounds' extents; the loop turns each into a world point
  // in place. Zero stands for the centre.
  std::array points{Vec3(0), -Axis::Forward, Axis::Forward, -Axis::Up, Axis::Up, -Axis::Right};
  for (Vec3& point : points) {
    // A face of the bounds may lie off the collider, so the point is first pulled onto it, then a
    // tenth of the way to the centre: from 1 unit out to 0.9.
    point =
        Lerp(collider.ClosestPoint(bounds.Center + point * bounds.Extents), bounds.Center, 0.1F);
  }
  return points;
}

Vec3 ColliderExtensions::GetRandomPointOnSurface(const Collider& collider) {
  constexpr int MostAttempts = 64;
  const Bounds bounds = collider.WorldBounds();
  Vec3 closest = bounds.Center;
  // Rejection sampling: a draw that is its own closest point lies inside and is taken. A sphere
  // fills about 52 percent of its bounds, so two draws are usually enough; the cap ends the loop
  // for shapes that hardly any draw hits.
  for (int attempt = 0; attempt < MostAttempts; ++attempt) {
    Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) {
      drawn[axis] = Random::Range(bounds.Min()[axis], bounds.Max()[axis]);
    }
    closest = collider.ClosestPoint(drawn);
    if (closest == drawn) break;
  }
  return closest;
}

// Casting a null pointer gives null, so a null collider passes every branch and gets the empty
// list.
std::vector<Vec3> ColliderExtensions::GetColliderVertexPoints(const Collider* collider) {
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) return mesh->Vertices();
  if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) return CornersOf(*box);

  std::vector<Vec3> points;
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
    AddRings(points, sphere->Center(), sphere->Radius(), 0, 4);
  }
  const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider);
  if (capsule && !dynamic_cast<const CharacterController*>(collider)) {
    const Vec3 toCap = Axis::Up * HalfSpine(*capsule);
    AddRings(points, capsule->Center() + toCap, capsule->Radius(), 0, 2);
    AddRings(points, capsule->Center() - toCap, capsule->Radius(), 2, 4);
    // The two caps give 15 points each. The remaining 20 are filled with the local origin, so a
    // capsule's list has 50 entries, of which the first 30 outline it.
    points.resize(50, Vec3(0));
  }
  return points;
}

}  // namespace Utils::EngineUtils::Extensions
