#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Internal/CollisionShape.h"
#include "Engine/Physics/Internal/RigidPose.h"

struct btDbvtNode;

namespace Engine {

class Collider;
class RigidBody;

/// What physics knows of one collider: its shape in the world, as of the last `Refresh`.
class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& owner) : Owner(owner) {}

  /// Catches up with the transform.
  ColliderProxy& Refresh();

  /// Part of the shape of a body that physics moves.
  bool IsSimulated() const;
  /// Joins the nearest enabled body, or leaves its own once the collider is disabled.
  void Reattach();

  Collider& Owner;
  /// Shared, since Bullet may go on using a shape for a while after the scale has changed.
  std::shared_ptr<const CollisionShape> Geometry;
  RigidPose InWorld;
  Bounds WorldBounds;

  // Only while it is enabled:
  RigidBody* AttachedBody = nullptr;
  int Layer = 0;
  /// Counts up with every collider that is enabled, and so orders them the same way in every run.
  std::uint64_t Serial = 0;
  btDbvtNode* Leaf = nullptr;
  bool LeafIsStale = false;
  Subscription Moved;

 private:
  void ReshapeBody() const;

  Vec3 scale{0};
};

}  // namespace Engine
