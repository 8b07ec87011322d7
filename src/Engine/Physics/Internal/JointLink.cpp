/*
 * Ties a simulated body to a second one, or to a post that stands in for whatever is not
 * simulated, by a Bullet constraint that stays in the world as long as the link lives. The second
 * end is chosen once, at construction, and IsCurrent tells when that choice no longer holds.
 * BeforeStep and Project use the joint without checking that it still exists, so IsCurrent has to
 * be asked first.
 */
#include "Engine/Physics/Internal/JointLink.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/CharacterJoint.h"
#include "Engine/Physics/Internal/SimulatedBody.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

SimulatedBody* SimulatedEndOf(const CharacterJoint& joint) {
  return joint.ConnectedBody ? joint.ConnectedBody->Simulated() : nullptr;
}

}  // namespace

JointLink::JointLink(CharacterJoint& joint, SimulatedBody& body, btDynamicsWorld& world)
    : joint(joint), body(body), other(SimulatedEndOf(joint)), world(world) {
  // The frames of bodies carry no scale, so it is worked into the anchors here. Each end is then
  // expressed relative to its body's center of mass, as Bullet expects.
  const RigidPose ownEnd{joint.Anchor * joint.GetTransform().Scale(), joint.LocalAxes()};
  RigidPose otherEnd{joint.ConnectedAnchor(), joint.ConnectedAxes()};
  if (joint.ConnectedBody) otherEnd.Position *= joint.ConnectedBody->GetTransform().Scale();
  if (other) otherEnd = other->MassFrame().Inverse() * otherEnd;

  // Bullet measures the turn of the first frame against the second.
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *body.Bullet(), other ? *other->Bullet() : post,
      ToBullet(body.MassFrame().Inverse() * ownEnd), ToBullet(otherEnd));
  SetLimits();
  // The flag stops the two linked bodies from colliding with each other.
  world.addConstraint(constraint.get(), true);
}

// The world holds a plain pointer, so it must let go before the constraint is destroyed.
JointLink::~JointLink() { world.removeConstraint(constraint.get()); }

void JointLink::SetLimits() {
  // At a right angle about the middle axis, the other two can no longer be told apart.
  constexpr float WidestSwing = 85;
  // A limit of 120 becomes 85 and allows -85 to 85 degrees. Swings are symmetric, while the twist
  // has separate ends.
  const float swing1 = std::min(std::abs(joint->Swing1Limit), WidestSwing);
  const float swing2 = std::abs(joint->Swing2Limit);
  constraint->setAngularLowerLimit(
      ToBullet(glm::radians(Vec3(joint->LowTwistLimit, -swing1, -swing2))));
  constraint->setAngularUpperLimit(
      ToBullet(glm::radians(Vec3(joint->HighTwistLimit, swing1, swing2))));
}

bool JointLink::IsCurrent() const {
  return joint && joint->IsRunning() && SimulatedEndOf(*joint) == other;
}

void JointLink::BeforeStep() {
  constexpr float Give = 0.02F;
  for (int axis = 0; axis < 6; ++axis) {
    // Set anew before each step, so that a changed setting takes effect. The six axes are three of
    // movement and three of turning.
    constraint->setParam(BT_CONSTRAINT_STOP_CFM, joint->EnablePreprocessing ? 0 : Give, axis);
  }
  const RigidBody& settings = body.Owner();
  const auto counted = [](int iterations) { return std::clamp(iterations, 0, 255); };
  // 6 and 1 make 7 iterations, 300 counts as 255, and two zeros still give 1.
  constraint->setOverrideNumSolverIterations(
      std::max(1, counted(settings.SolverIterations) + counted(settings.SolverVelocityIterations)));

  if (other || !joint->ConnectedBody) return;
  const Transform& end = joint->ConnectedBody->GetTransform();
  const btTransform moved = ToBullet(RigidPose{end.Position(), end.Rotation()});
  // Moving the post does not wake a sleeping body, which would then stay behind.
  if (!(moved == post.getWorldTransform())) body.Bullet()->activate();
  post.setWorldTransform(moved);
}

void JointLink::Project() {
  if (!joint->EnableProjection) return;
  // The bodies have moved since the constraint last worked out its frames and angles.
  constraint->calculateTransforms();
  RigidPose own = FromBullet(constraint->getCalculatedTransformA());
  const RigidPose rest = FromBullet(constraint->getCalculatedTransformB());

  float excess = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const auto& limit = *constraint->getRotationalLimitMotor(axis);
    const float angle = constraint->getAngle(axis);
    // In radians, the farthest that any axis is past its limit: 0.2 for an angle of 0.7 with an
    // upper limit of 0.5.
    excess = std::max({excess, limit.m_loLimit - angle, angle - limit.m_hiLimit});
  }
  const bool bent = glm::degrees(excess) > joint->ProjectionAngle;
  const bool torn = glm::distance(own.Position, rest.Position) > joint->ProjectionDistance;
  if (!bent && !torn) return;

  if (torn) own.Position = rest.Position;
  if (bent) {
    // A quaternion and its negative are the same turn, hence the absolute value; rounding may push
    // it above 1, where acos has no answer.
    const float cosine = std::min(std::abs(glm::dot(own.Rotation, rest.Rotation)), 1.F);
    // The floor avoids dividing by zero.
    const float fromRest = std::max(2 * std::acos(cosine), 1e-3F);
    // Turns back only by the excess: at 1 radian from rest and 0.2 too far, a fifth of the way.
    own.Rotation = glm::slerp(own.Rotation, rest.Rotation, Clamp01(excess / fromRest));
  }
  // The corrected pose is that of the joint's frame, so the frame's offset is undone to get the
  // body's center of mass. Only this body is moved, not the other end.
  body.Bullet()->setCenterOfMassTransform(ToBullet(own) * constraint->getFrameOffsetA().inverse());
}

}  // namespace Engine
