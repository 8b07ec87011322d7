/*
 * Creates and removes the simulated body as the component is enabled, disabled or made kinematic,
 * and turns forces into changes of velocity. Velocity lives in this class and is exchanged with
 * the simulation around each step; pushes that act over a step wait in the simulated body instead.
 */
#include "Engine/Physics/RigidBody.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/PhysicsSystem.h"
#include "Engine/Physics/Internal/SimulatedBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

void ReattachCollidersUnder(const SceneObject& object) {
  for (const auto& collider : object.GetComponentsInChildren<Collider>()) {
    collider->Proxy().Reattach();
  }
}

/// One number that is none would spread through every body that this one touches.
Vec3 FiniteOrZero(Vec3 vector) {
  // One bad component discards the whole vector: (1, NaN, 0) becomes zero, not (1, 0, 0).
  return glm::any(glm::isnan(vector)) || glm::any(glm::isinf(vector)) ? Vec3(0) : vector;
}

}  // namespace

RigidBody::RigidBody() = default;

// Defined here, where SimulatedBody is complete, as the unique_ptr needs that to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
  kinematic = value;
  // While the component is not running only the flag changes, and OnEnable heeds it later.
  SetSimulated(IsRunning() && !kinematic);
}

Vec3 RigidBody::Position() const { return GetTransform().Position(); }

// Also works without a simulated body: the value then waits for the first step.
void RigidBody::SetVelocity(Vec3 value) { velocity = FiniteOrZero(value); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!body) return;
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= std::max(Mass, LeastMass);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    // A force of 10 on a mass of 2 over a step of 0.02 s adds 0.1 with the next step. The same
    // figure as an impulse adds 5 at once.
    body->Push(FiniteOrZero(force) * Time::FixedStep);
  } else {
    velocity += FiniteOrZero(force);
  }
}

void RigidBody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // At 2.5 m with a radius of 10 the share is 0.75, and from the radius outwards it is 0. The fade
  // uses the given point, not the lowered one.
  const float share = radius > 0 ? Clamp01(1 - glm::distance(Position(), position) / radius) : 1;
  const Vec3 away = Normalized(Position() - position + Axis::Up * upwardsModifier);
  AddForce(away * force * share, mode);
}

void RigidBody::Describe(MemberTable& members) {
  members.Field("mass", Mass);
  members.Field("drag", Drag);
  members.Field("angularDrag", AngularDrag);
  members.Field("friction", Friction);
  members.Field("bounciness", Bounciness);
  members.Field("useGravity", UseGravity);
  members.Field("kinematic", kinematic);
  members.Field("freezePosition", FreezePosition);
  members.Field("freezeRotation", FreezeRotation);
  members.Field("interpolation", Interpolation);
  members.Field("collisionDetection", CollisionDetection);
  members.Field("solverIterations", SolverIterations);
  members.Field("solverVelocityIterations", SolverVelocityIterations);
}

// Early, so that every other component sees the true pose in a step and the shown one in a frame.
int RigidBody::ExecutionOrder() const { return Collider::Order + 100; }

void RigidBody::OnEnable() {
  // GatherParts takes only colliders attached to this body, so they look for their body anew
  // before the next step builds its shape.
  ReattachCollidersUnder(Object());
  SetSimulated(!kinematic);
}

void RigidBody::OnDisable() {
  SetSimulated(false);
  ReattachCollidersUnder(Object());
}

void RigidBody::OnStep() {
  if (body) body->ShowTruePose();
}

void RigidBody::OnFrame() {
  if (body) body->ShowBetweenSteps(Time::StepFraction());
}

void RigidBody::SetSimulated(bool simulated) {
  // Calls that change nothing end here, so a running body is not restarted.
  if (simulated == (body != nullptr)) return;
  Simulation& simulation = PhysicsSystem::Get().Dynamics;
  if (simulated) {
    body = std::make_unique<SimulatedBody>(*this);
    simulation.Add(*body);
  } else {
    // The simulation holds plain pointers to the body, so it must let go before the body is
    // deleted.
    simulation.Remove(*body);
    body.reset();
    // A body that is simulated again later does not resume its old motion.
    velocity = angularVelocity = Vec3(0);
  }
}

}  // namespace Engine
