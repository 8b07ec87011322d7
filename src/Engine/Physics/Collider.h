#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class ColliderProxy;
class RigidBody;
class CollisionShape;

/// A shape that blocks, or as a trigger only notices, and that queries find. It follows its
/// transform, scale included. Sizes are in local space; a disabled collider costs nothing.
class Collider : public Component {
 public:
  /// Colliders exist before any of the game's components wake.
  static constexpr int Order = -16000;

  Collider();
  ~Collider() override;

  Vec3 Center() const { return center; }
  bool IsTrigger() const { return trigger; }

  /// Both also answer while the collider is disabled.
  Bounds WorldBounds() const;
  /// The point itself, exactly, when it lies inside. A mesh that is not convex has no inside.
  Vec3 ClosestPoint(Vec3 point) const;

  /// The nearest enabled body on its object or above, while the collider is enabled; or null.
  RigidBody* AttachedBody() const;

  /// For the engine's own use.
  ColliderProxy& Proxy() const { return *proxy; }
  virtual std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const = 0;

  void Describe(MemberTable& members) override;
  int ExecutionOrder() const override { return Order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 center{0};
  bool trigger = false;
  std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return size; }

  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
  void Describe(MemberTable& members) override;

 private:
  Vec3 size{1};
};

/// It stays round, growing with the largest axis of its scale.
class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius; }

  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
  void Describe(MemberTable& members) override;

 private:
  float radius = 0.5F;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius; }
  /// From tip to tip. Less than twice the radius makes a sphere.
  float Height() const { return height; }

  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
  void Describe(MemberTable& members) override;

 private:
  float radius = 0.5F;
  float height = 2;
  CapsuleAxis direction = CapsuleAxis::Y;
};

/// A surface of triangles, or the solid hull around them. Only a convex one can move as a body.
class MeshCollider final : public Collider {
 public:
  const std::vector<Vec3>& Vertices() const { return vertices; }
  /// Three indices into the vertices for each triangle.
  const std::vector<int>& Triangles() const { return triangles; }

  std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;
  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  bool convex = false;
};

}  // namespace Engine
