/*
 * Checks a joint's settings on linking and records where its anchor and axes lie at rest, as seen
 * from the connected body, or in the world when there is none.
 */
#include "Engine/Physics/CharacterJoint.h"

#include <stdexcept>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Quat CharacterJoint::LocalAxes() const {
  const Vec3 twist = Normalized(TwistAxis);
  // The swing axis need not be at right angles to the twist; only its part across the twist
  // counts. Twist (1, 0, 0) with swing (1, 1, 0) gives the third axis (0, 0, 1) and a squared
  // swing of (0, 1, 0).
  const Vec3 third = Normalized(glm::cross(twist, SwingAxis));
  return glm::quat_cast(glm::mat3(twist, glm::cross(third, twist), third));
}

void CharacterJoint::Describe(MemberTable& members) {
  members.Field("connectedBody", ConnectedBody);
  members.Field("anchor", Anchor);
  members.Field("twistAxis", TwistAxis);
  members.Field("swingAxis", SwingAxis);
  members.Field("lowTwistLimit", LowTwistLimit);
  members.Field("highTwistLimit", HighTwistLimit);
  members.Field("swing1Limit", Swing1Limit);
  members.Field("swing2Limit", Swing2Limit);
  members.Field("enableProjection", EnableProjection);
  members.Field("projectionDistance", ProjectionDistance);
  members.Field("projectionAngle", ProjectionAngle);
  members.Field("enablePreprocessing", EnablePreprocessing);
}

void CharacterJoint::OnLink() {
  if (IsZero(glm::cross(TwistAxis, SwingAxis))) {
    throw std::invalid_argument("a joint's twist and swing axes must point different ways");
  }
  // The search starts at the parent, past the joint's own body.
  if (!ConnectedBody && Object().Parent()) {
    ConnectedBody = Object().Parent()->GetComponentInParent<RigidBody>();
  }
  if (ConnectedBody.Get() == &Object().RequireComponent<RigidBody>()) {
    throw std::invalid_argument("a joint cannot connect a body to itself");
  }

  connectedAnchor = GetTransform().TransformPoint(Anchor);
  connectedAxes = GetTransform().Rotation() * LocalAxes();
  if (!ConnectedBody) return;
  const Transform& connected = ConnectedBody->GetTransform();
  connectedAnchor = connected.InverseTransformPoint(connectedAnchor);
  // The conjugate of a unit quaternion is its inverse, so this takes the world axes into the
  // body's space.
  connectedAxes = glm::conjugate(connected.Rotation()) * connectedAxes;
}

}  // namespace Engine
