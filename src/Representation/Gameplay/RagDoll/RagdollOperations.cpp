/*
 * Applies one set of physics settings to a whole list of rigid bodies, and in the derived class to
 * the joints between them as well. RefreshComponents fills the list, the setters walk it, and
 * ApplyAll pushes the stored settings through those setters. The derived class joins in through
 * OnRefresh and OnApply, which run at the end of each, so joints are gathered and set along with
 * the bodies.
 */
#include "Representation/Gameplay/RagDoll/RagdollOperations.h"

#include <stdexcept>

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay::RagDoll {

using namespace Engine;

namespace {

// Zero passes. The setters call this before they touch a body, so a bad count changes nothing, and
// it throws even when the list is empty.
void RequireIterationCount(int count) {
  if (count < 0) throw std::out_of_range("The argument 'count' cannot be negative");
}

}  // namespace

void RigidbodyArrayOperations::Describe(MemberTable& members) {
  members.Field("rigidbodyInterpolation", rigidbodyInterpolation);
  members.Field("collisionDetectionMode", collisionDetectionMode);
  members.Field("kinematic", kinematic);
  members.Field("useGravity", useGravity);
  members.Field("applySolverIterations", applySolverIterations);
  members.Field("solverIterations", solverIterations);
  members.Field("solverVelocityIterations", solverVelocityIterations);
  members.Field("applyMassSettings", applyMassSettings);
  members.Field("totalMass", totalMass);
  members.Field("massMultiplier", massMultiplier);
  members.Field("unfreezeAllRigidbodies", unfreezeAllRigidbodies);
  members.Field("refreshOnAwake", refreshOnAwake);
  members.Field("applyOnAwake", applyOnAwake);
  members.Field("rigidbodies", rigidbodies);
}

void RigidbodyArrayOperations::OnWake() {
  // Refreshing comes first, so that the setters below reach the bodies it finds.
  if (refreshOnAwake) RefreshComponents();
  // Solver iterations are set here and not in ApplyAll, so a later ApplyAll leaves them as they
  // are.
  if (applySolverIterations) {
    SetSolverIterations(solverIterations);
    SetVelocitySolverIterations(solverVelocityIterations);
  }
  if (applyOnAwake) ApplyAll();
}

std::span<const Ref<RigidBody>> RigidbodyArrayOperations::Rigidbodies() const {
  // A list that was never filled reads as an empty one, so a single setter then does nothing,
  // whereas ApplyAll throws.
  if (!rigidbodies) return {};
  return *rigidbodies;
}

void RigidbodyArrayOperations::RefreshComponents() {
  // Replaces the old list. Bodies on inactive objects are left out, and need another refresh once
  // they are active.
  rigidbodies = Object().GetComponentsInChildren<RigidBody>(Among::Active);
  OnRefresh();
}

void RigidbodyArrayOperations::ApplyAll() {
  // Both checks come before the first setter, so a failed call leaves every body untouched.
  if (!rigidbodies) throw std::logic_error("Rigidbodies list is null! Try to refresh components.");
  if (rigidbodies->empty()) {
    throw std::logic_error("Rigidbodies list is empty! Try to refresh components.");
  }
  SetInterpolation(rigidbodyInterpolation);
  SetCollisionDetectionMode(collisionDetectionMode);
  SetKinematic(kinematic);
  SetGravity(useGravity);
  // This step and the next work one way: with the flag off, masses and freezes stay as they are
  // and are not put back.
  if (applyMassSettings) AffectMassWithMultiplier();
  if (unfreezeAllRigidbodies) UnfreezeAll();
  OnApply();
}

void RigidbodyArrayOperations::SetSolverIterations(int count) {
  RequireIterationCount(count);
  for (const auto& body : Rigidbodies()) body->SolverIterations = count;
}

void RigidbodyArrayOperations::SetVelocitySolverIterations(int count) {
  RequireIterationCount(count);
  for (const auto& body : Rigidbodies()) body->SolverVelocityIterations = count;
}

void RigidbodyArrayOperations::SetInterpolation(Interpolation mode) {
  for (const auto& body : Rigidbodies()) body->Interpolation = mode;
}

void RigidbodyArrayOperations::SetCollisionDetectionMode(Detection mode) {
  for (const auto& body : Rigidbodies()) body->CollisionDetection = mode;
}

void RigidbodyArrayOperations::SetKinematic(bool status) {
  for (const auto& body : Rigidbodies()) body->SetKinematic(status);
}

void RigidbodyArrayOperations::SetGravity(bool status) {
  for (const auto& body : Rigidbodies()) body->UseGravity = status;
}

void RigidbodyArrayOperations::AffectMassWithMultiplier() {
  const auto count = static_cast<float>(Rigidbodies().size());
  // Every body gets an equal share whatever its size: a total of 60 with a multiplier of 1.5 over
  // 12 bodies gives 7.5 each. The result does not depend on the old mass, so repeated calls do not
  // add up. With no bodies the loop never reaches the division.
  for (const auto& body : Rigidbodies()) body->Mass = massMultiplier * totalMass / count;
}

void RigidbodyArrayOperations::UnfreezeAll() {
  // Zero on all three axes lifts both kinds of freeze completely.
  for (const auto& body : Rigidbodies()) body->FreezePosition = body->FreezeRotation = Vec3(0);
}

void RigidbodyArrayOperations::AddForce(Vec3 direction, float force, ForceMode forceMode) {
  // Each body gets the full force, so the total push grows with their number. The direction is not
  // normalised, and its length scales the force too.
  for (const auto& body : Rigidbodies()) body->AddForce(direction * force, forceMode);
}

void RigidbodyArrayOperations::AddExplosionForce(float force, Vec3 position, float radius,
                                                 float upwardsMultiplier, ForceMode forceMode) {
  for (const auto& body : Rigidbodies()) {
    body->AddExplosionForce(force, position, radius, upwardsMultiplier, forceMode);
  }
}

void RagdollOperations::Describe(MemberTable& members) {
  RigidbodyArrayOperations::Describe(members);
  members.Field("ragdollLayer", ragdollLayer);
  members.Field("enableProjection", enableProjection);
  members.Field("enablePreprocessing", enablePreprocessing);
  members.Field("projectionDistance", projectionDistance);
  members.Field("projectionAngle", projectionAngle);
  members.Field("characterJoints", characterJoints);
}

void RagdollOperations::OnRefresh() {
  characterJoints = Object().GetComponentsInChildren<CharacterJoint>(Among::Active);
}

void RagdollOperations::OnApply() {
  SetProjectionStatus(enableProjection);
  SetPreprocessingStatus(enablePreprocessing);
  // With projection off, the joints keep the distance and angle they had; preprocessing has been
  // set by then in either case.
  if (!enableProjection) return;
  SetProjectionDistance(projectionDistance);
  SetProjectionAngle(projectionAngle);
}

void RagdollOperations::SetProjectionStatus(bool status) {
  for (const auto& joint : characterJoints) joint->EnableProjection = status;
}

void RagdollOperations::SetProjectionDistance(float distance) {
  for (const auto& joint : characterJoints) joint->ProjectionDistance = distance;
}

void RagdollOperations::SetProjectionAngle(float angle) {
  for (const auto& joint : characterJoints) joint->ProjectionAngle = angle;
}

void RagdollOperations::SetPreprocessingStatus(bool status) {
  for (const auto& joint : characterJoints) joint->EnablePreprocessing = status;
}

void RagdollOperations::EnableRagdoll() {
  // Forces and gravity do not move a kinematic body, so gravity alone would not make it fall.
  DisableKinematic();
  EnableGravity();
}

void RagdollOperations::DisableRagdoll() {
  // The bodies stop where they are; no earlier pose is put back.
  EnableKinematic();
  DisableGravity();
}

void RagdollOperations::TryFixJitterAndArtifacts() {
  EnableProjection();
  EnablePreprocessing();
  // The defaults go straight to the joints and leave the stored settings alone, so a later
  // ApplyAll brings the stored values back.
  SetProjectionDistance(DefaultProjectionDistance);
  SetProjectionAngle(DefaultProjectionAngle);
  // The layer is optional: without a name only the joints are changed. An unknown name throws, but
  // after the joints have been set.
  if (ragdollLayer.empty()) return;
  const auto layer = Layers::Find(ragdollLayer);
  if (!layer) ThrowMissing("layer", ragdollLayer);
  // Pairing the layer with itself stops limbs from pushing each other apart. It holds for
  // everything on that layer, so separate ragdolls there pass through one another too.
  Physics::IgnoreLayerCollision(*layer, *layer);
}

}  // namespace Representation::Gameplay::RagDoll
