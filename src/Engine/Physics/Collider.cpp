/*
 * Ties each collider to a proxy that it owns from construction on. Enabling adds the proxy to the
 * physics system's colliders and disabling takes it out, and both then have it look for its body
 * again. Each kind of collider turns its local sizes and a scale into the collision shape.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Physics/Internal/PhysicsSystem.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
  // The stored bounds serve only while the proxy has a leaf that is not stale; otherwise they are
  // worked out afresh.
  return (proxy->Leaf && !proxy->LeafIsStale ? *proxy : proxy->Refresh()).WorldBounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const Bounds bounds = proxy->Refresh().WorldBounds;
  // No part of the shape can be farther than this: a centre 3 away and extents of (1, 2, 2), whose
  // length is 3, give 6.
  const float farthest = glm::distance(point, bounds.Center) + glm::length(bounds.Extents);
  const Vec3 local = proxy->InWorld.ToLocal(point);
  const Vec3 closest = proxy->Geometry->ClosestPoint(local, farthest).value_or(Vec3(0));
  // An inside point comes back unchanged from the shape, and returning the original spares it the
  // rounding of a trip through local space.
  return closest == local ? point : proxy->InWorld.ToWorld(closest);
}

RigidBody* Collider::AttachedBody() const { return proxy->AttachedBody; }

void Collider::Describe(MemberTable& members) {
  members.Field("center", center);
  members.Field("trigger", trigger);
}

void Collider::OnEnable() {
  PhysicsSystem::Get().Colliders.Add(*proxy);
  proxy->Reattach();
}

void Collider::OnDisable() {
  // Enabling has failed, over wrong settings.
  if (!proxy->Leaf) return;
  PhysicsSystem::Get().Dynamics.Forget(*proxy);
  PhysicsSystem::Get().Colliders.Remove(*proxy);
  proxy->Reattach();
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  // The shape takes half sizes, and a mirrored scale must not make them negative: size 2 at scale
  // -3 gives 3.
  return CollisionShape::Box(glm::abs(size * scale) / 2.F);
}

void BoxCollider::Describe(MemberTable& members) {
  Collider::Describe(members);
  members.Field("size", size);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius * scale);
  return CollisionShape::Capsule(Vec3(0), std::max({radii.x, radii.y, radii.z}));
}

void SphereCollider::Describe(MemberTable& members) {
  Collider::Describe(members);
  members.Field("radius", radius);
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const int along = static_cast<int>(direction);
  const Vec3 radii = glm::abs(radius * scale);
  // The two axes across the capsule, wrapping round: for Y, which is 1, they are 2 and 0.
  const float scaledRadius = std::max(radii[(along + 1) % 3], radii[(along + 2) % 3]);
  Vec3 tip(0);
  // Half the height less the round end: height 2 and radius 0.5 put the tip at 0.5. Tripling only
  // the width makes the radius 1.5, and the negative rest becomes 0, a sphere.
  tip[along] = std::max(std::abs(height * scale[along]) / 2 - scaledRadius, 0.F);
  return CollisionShape::Capsule(tip, scaledRadius);
}

void CapsuleCollider::Describe(MemberTable& members) {
  Collider::Describe(members);
  members.Field("radius", radius);
  members.Field("height", height);
  members.Field("direction", direction);
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  return CollisionShape::Mesh(vertices, triangles, scale, convex);
}

void MeshCollider::Describe(MemberTable& members) {
  Collider::Describe(members);
  members.Field("vertices", vertices);
  members.Field("triangles", triangles);
  members.Field("convex", convex);
}

void MeshCollider::OnLink() {
  // With no vertices every index fails, so an empty list needs no check of its own.
  const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
  if (triangles.empty() || triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
    throw std::invalid_argument("a mesh needs triangles, each of three indices into its vertices");
  }
}

}  // namespace Engine
