#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Where an object is. Every object has exactly one. What is not called local is in world space,
/// and is worked out when it is asked for.
class Transform final : public Component {
 public:
  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return InWorld().position; }
  Quat Rotation() const { return InWorld().rotation; }
  /// The product of the scales above it, axis by axis: nothing is ever skewed.
  Vec3 Scale() const { return InWorld().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  /// The shortest rotation from the world's up axis to the direction.
  void SetUp(Vec3 direction) { SetRotation(FromToRotation(Axis::Up, direction)); }

  /// From local space to the world and back, scale included. An axis of scale 0 maps back to 0.
  Vec3 TransformPoint(Vec3 point) const;
  Vec3 InverseTransformPoint(Vec3 point) const;
  Mat4 LocalToWorld() const;

  /// Raised when the world pose, as last read, has gone stale, through this transform or one above
  /// it. It stays quiet until the pose is read again. Handlers only take note: they read no pose.
  Event<> Moved;

 private:
  friend class SceneObject;

  struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
  };

  const Pose& InWorld() const {
    if (stale) Refresh();
    return world;
  }
  const Pose& ParentInWorld() const;
  void Refresh() const;
  void Invalidate();

  Pose local;
  mutable Pose world;
  mutable bool stale = true;
};

}  // namespace Engine
