#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Physics/CharacterJoint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Component.h"

namespace Representation::Gameplay::RagDoll {

/// Gives all the bodies of a rig the same settings, on waking or on request.
class RigidbodyArrayOperations : public Engine::Component {
 public:
  std::span<const Engine::Ref<Engine::RigidBody>> Rigidbodies() const;

  /// Lists the bodies on the active objects at and below its own.
  void RefreshComponents();
  /// Applies the settings of its file. Throws when it has no bodies.
  void ApplyAll();

  /// Both throw for a negative count.
  void SetSolverIterations(int count);
  void SetVelocitySolverIterations(int count);

  void SetInterpolation(Engine::Interpolation mode);
  void Interpolate() { SetInterpolation(Engine::Interpolation::Interpolate); }
  void Extrapolate() { SetInterpolation(Engine::Interpolation::Extrapolate); }
  void DisableInterpolation() { SetInterpolation(Engine::Interpolation::None); }

  using Detection = Engine::CollisionDetection;
  void SetCollisionDetectionMode(Detection mode);
  void SetDiscreteMode() { SetCollisionDetectionMode(Detection::Discrete); }
  void SetContinuousMode() { SetCollisionDetectionMode(Detection::Continuous); }
  void SetContinuousDynamicMode() { SetCollisionDetectionMode(Detection::ContinuousDynamic); }
  void SetContinuousSpeculativeMode() {
    SetCollisionDetectionMode(Detection::ContinuousSpeculative);
  }

  void SetKinematic(bool status);
  void EnableKinematic() { SetKinematic(true); }
  void DisableKinematic() { SetKinematic(false); }

  void SetGravity(bool status);
  void EnableGravity() { SetGravity(true); }
  void DisableGravity() { SetGravity(false); }

  /// Shares the total mass, multiplied, equally among the bodies.
  void AffectMassWithMultiplier();
  void UnfreezeAll();

  void AddForce(Engine::Vec3 direction, float force, Engine::ForceMode forceMode);
  void AddExplosionForce(float force, Engine::Vec3 position, float radius, float upwardsMultiplier,
                         Engine::ForceMode forceMode);

  void Describe(Engine::MemberTable& members) override;

 protected:
  virtual void OnRefresh() {}
  virtual void OnApply() {}

 private:
  void OnWake() override;

  Engine::Interpolation rigidbodyInterpolation = Engine::Interpolation::None;
  Detection collisionDetectionMode = Detection::Discrete;
  bool kinematic = false;
  bool useGravity = true;
  bool applySolverIterations = false;
  int solverIterations = 6;
  int solverVelocityIterations = 1;
  bool applyMassSettings = false;
  float totalMass = 60;
  float massMultiplier = 1;
  bool unfreezeAllRigidbodies = false;
  bool refreshOnAwake = false;
  bool applyOnAwake = false;
  std::optional<std::vector<Engine::Ref<Engine::RigidBody>>> rigidbodies;
};

/// The same for the rig's joints as well.
class RagdollOperations final : public RigidbodyArrayOperations {
 public:
  static constexpr float DefaultProjectionDistance = 0.1F;
  static constexpr float DefaultProjectionAngle = 180;

  std::span<const Engine::Ref<Engine::CharacterJoint>> CharacterJoints() const {
    return characterJoints;
  }

  void SetProjectionStatus(bool status);
  void EnableProjection() { SetProjectionStatus(true); }
  void DisableProjection() { SetProjectionStatus(false); }
  void SetProjectionDistance(float distance);
  void SetProjectionAngle(float angle);

  void SetPreprocessingStatus(bool status);
  void EnablePreprocessing() { SetPreprocessingStatus(true); }
  void DisablePreprocessing() { SetPreprocessingStatus(false); }

  void EnableRagdoll();
  void DisableRagdoll();

  /// Puts the joints' defaults back, and stops everything on the ragdoll layer from colliding with
  /// everything else on it.
  void TryFixJitterAndArtifacts();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnRefresh() override;
  void OnApply() override;

  std::string ragdollLayer = "Ragdoll";
  bool enableProjection = true;
  bool enablePreprocessing = true;
  float projectionDistance = DefaultProjectionDistance;
  float projectionAngle = DefaultProjectionAngle;
  std::vector<Engine::Ref<Engine::CharacterJoint>> characterJoints;
};

}  // namespace Representation::Gameplay::RagDoll
