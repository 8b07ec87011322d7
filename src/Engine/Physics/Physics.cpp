/*
 * Answers casts and overlap queries from the collider index and passes layer settings on to the
 * simulation. The index proposes candidates, and each one's geometry then gives the exact answer
 * in its own frame. Queries with several answers collect them in the caller's buffer through a
 * sorted shortlist, so the order of the search does not show in the result.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <tuple>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/PhysicsSystem.h"

namespace Engine {

namespace {

/// A longer cast counts as this long, in metres, so that an infinite one stays computable.
constexpr float LongestCast = 1e5F;

// Sweeps in the collider's frame and turns the result back into the world. The distance needs no
// conversion, since a pose has no scale.
std::optional<RaycastHit> SweepAgainst(const ColliderProxy& proxy, const Ray& ray, float radius,
                                       float distance) {
  const RigidPose& pose = proxy.InWorld;
  const auto impact = proxy.Geometry->Sweep(pose.ToLocal(ray), radius, distance);
  if (!impact) return std::nullopt;
  return RaycastHit{&proxy.Owner, pose.ToWorld(impact->Point), pose.Rotation * impact->Normal,
                    impact->Distance};
}

std::optional<Vec3> PointWithin(const ColliderProxy& proxy, Vec3 center, float radius) {
  const auto point = proxy.Geometry->ClosestPoint(proxy.InWorld.ToLocal(center), radius);
  return point ? std::optional(proxy.InWorld.ToWorld(*point)) : std::nullopt;
}

/// Keeps the least values that it is offered, in order, in a buffer.
template <class T, class Key>
class Shortlist {
 public:
  Shortlist(std::span<T> buffer, Key key) : buffer(buffer), key(key) {}

  // Inserts from the back, shifting greater values up and letting the last fall off when full.
  // With room for two, holding 1 and 3, an offer of 2 drops the 3 and leaves 1 and 2. An empty
  // buffer keeps nothing.
  void Offer(const T& value) {
    std::size_t place = count;
    count = std::min(count + 1, buffer.size());
    for (; place > 0 && key(value) < key(buffer[place - 1]); --place) {
      if (place < count) buffer[place] = buffer[place - 1];
    }
    if (place < count) buffer[place] = value;
  }

  std::span<T> Kept() const { return buffer.first(count); }

 private:
  std::span<T> buffer;
  Key key;
  std::size_t count = 0;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask layers) {
  const Ray unit{ray.Origin, Normalized(ray.Direction)};
  if (IsZero(unit.Direction)) return std::nullopt;
  distance = std::min(distance, LongestCast);
  std::optional<RaycastHit> nearest;
  PhysicsSystem::Get().Colliders.AlongRay(unit, 0, distance, layers, [&](const auto& proxy) {
    if (const auto hit = SweepAgainst(proxy, unit, 0, distance)) {
      nearest = hit;
      // Later colliders are swept only as far as the best hit so far, so no comparison of hits is
      // needed.
      distance = hit->Distance;
    }
  });
  return nearest;
}

std::span<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float distance,
                                             LayerMask layers, std::span<RaycastHit> buffer) {
  const Ray unit{ray.Origin, Normalized(ray.Direction)};
  radius = std::max(radius, 0.F);
  // Without a direction the cast shrinks to its start, where overlaps are still found. A negative
  // distance counts as 0.
  distance = IsZero(unit.Direction) ? 0 : std::clamp(distance, 0.F, LongestCast);
  Shortlist hits(buffer, [](const RaycastHit& hit) {
    // The serial settles ties, for instance among several overlaps at distance 0.
    return std::tuple(hit.Distance, hit.Collider->Proxy().Serial);
  });
  PhysicsSystem::Get().Colliders.AlongRay(unit, radius, distance, layers, [&](const auto& proxy) {
    // Overlap at the start is tested first, and such a hit gets a normal that faces against the
    // motion.
    if (const auto point = PointWithin(proxy, unit.Origin, radius)) {
      hits.Offer({&proxy.Owner, *point, -unit.Direction, 0});
    } else if (const auto hit = SweepAgainst(proxy, unit, radius, distance)) {
      hits.Offer(*hit);
    }
  });
  return hits.Kept();
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                            std::span<Collider*> buffer) {
  Shortlist found(buffer, [](const Collider* collider) { return collider->Proxy().Serial; });
  PhysicsSystem::Get().Colliders.InBox(
      {center, Vec3(radius)}, layers, ColliderKinds::Both, [&](const ColliderProxy& proxy) {
        // The box reaches beyond the sphere at its corners: with radius 1, (0.9, 0.9, 0.9) lies
        // inside the box but about 1.56 from the centre.
        if (proxy.Geometry->ClosestPoint(proxy.InWorld.ToLocal(center), radius)) {
          found.Offer(&proxy.Owner);
        }
      });
  return found.Kept();
}

bool Physics::LayersCollide(int first, int second) {
  return PhysicsSystem::Get().Matrix.With(first).Has(second);
}

void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
  PhysicsSystem::Get().Matrix.Set(first, second, !ignore);
  // Bodies and obstacles in Bullet's world still carry the filter bits of the old matrix.
  PhysicsSystem::Get().Dynamics.Refilter();
}

std::size_t Physics::ColliderCount() { return PhysicsSystem::Get().Colliders.Count(); }

std::size_t Physics::BodyCount() { return PhysicsSystem::Get().Dynamics.BodyCount(); }

}  // namespace Engine
