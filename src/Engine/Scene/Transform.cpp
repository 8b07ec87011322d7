/*
 * Stores the local pose as the truth and the world pose as a cache. A change marks the transform
 * and those below it as stale, and the next read works the pose out again from the parent,
 * climbing as far as there are stale ones. Setters for the world pose convert to local values and
 * go through the local setters, so staleness is handled in one place.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

Vec3 Unscaled(Vec3 vector, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis of scale 0 has lost its coordinate, so it gives 0 instead of a division by zero.
    vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
  }
  return vector;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  // Setting an equal value keeps the cache and raises no event.
  if (std::exchange(local.position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (std::exchange(local.rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(local.scale, scale) != scale) Invalidate();
}

// Undoes `Refresh` in reverse: move, rotation, then scale. Under an unrotated parent at x 10 with
// scale 2, world x 16 becomes (16 - 10) / 2 = 3.
void Transform::SetPosition(Vec3 position) {
  const Pose& parent = ParentInWorld();
  SetLocalPosition(
      Unscaled(glm::conjugate(parent.rotation) * (position - parent.position), parent.scale));
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate inverts a rotation only at unit length. Normalizing keeps rounding errors from
  // building up over many calls.
  SetLocalRotation(glm::normalize(glm::conjugate(ParentInWorld().rotation) * rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::TransformPoint(Vec3 point) const {
  const Pose& pose = InWorld();
  return pose.position + pose.rotation * (point * pose.scale);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  const Pose& pose = InWorld();
  return Unscaled(glm::conjugate(pose.rotation) * (point - pose.position), pose.scale);
}

Mat4 Transform::LocalToWorld() const {
  const Pose& pose = InWorld();
  Mat4 matrix = glm::mat4_cast(pose.rotation);
  // The first three columns are the rotated axes, so scaling them applies the scale before the
  // rotation, as `TransformPoint` does.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
  matrix[3] = Vec4(pose.position, 1);
  return matrix;
}

// For the root of a scene it is the identity, which makes its local and world poses the same.
const Transform::Pose& Transform::ParentInWorld() const {
  static constexpr Pose Origin;
  const SceneObject* parent = Object().Parent();
  return parent ? parent->GetTransform().InWorld() : Origin;
}

void Transform::Refresh() const {
  const Pose& parent = ParentInWorld();
  // The parent's scale applies to the local position before its rotation does: local x 3 under
  // scale 2 at x 10 gives 16.
  world = {parent.position + parent.rotation * (local.position * parent.scale),
           parent.rotation * local.rotation, parent.scale * local.scale};
  stale = false;
}

void Transform::Invalidate() {
  // Reading a pose refreshes all above it, so below a stale transform all are stale already.
  if (std::exchange(stale, true)) return;
  // The flag is already set here, so further changes return early above until someone reads the
  // pose.
  Moved.Raise();
  for (const auto& child : Object().Children()) child->GetTransform().Invalidate();
}

}  // namespace Engine
