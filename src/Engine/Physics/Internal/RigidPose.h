/*
 * Moves points and rays between a frame and the one around it, chains such frames, and translates
 * them to and from Bullet's types.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "Engine/Core/Math.h"

namespace Engine {

/// A place and a turn, without scale.
struct RigidPose {
  Vec3 ToWorld(Vec3 point) const { return Position + Rotation * point; }
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(Rotation) * (point - Position); }
  Ray ToLocal(const Ray& ray) const {
    // The direction is only turned, so a distance along the ray is the same in both frames.
    return {ToLocal(ray.Origin), glm::conjugate(Rotation) * ray.Direction};
  }

  RigidPose Inverse() const { return {ToLocal(Vec3(0)), glm::conjugate(Rotation)}; }
  // The inner pose applies first: a * b leads from b's frame through a's into the outer one.
  RigidPose operator*(const RigidPose& inner) const {
    return {ToWorld(inner.Position), Rotation * inner.Rotation};
  }
  bool operator==(const RigidPose&) const = default;

  Vec3 Position{0};
  Quat Rotation = NoRotation;
};

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const RigidPose& pose) {
  const Quat turn = pose.Rotation;
  // Bullet takes w last, whereas the Quat built in FromBullet takes it first.
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.Position));
}

inline RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace Engine
