#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class SimulatedBody;

/// How a body is shown between two physics steps.
enum class Interpolation { None, Interpolate, Extrapolate };

/// Every continuous mode sweeps a body of one collider along its step, so that it skips no wall.
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// A force and an acceleration act over the next physics step, the others at once. An acceleration
/// and a velocity change ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets physics move its object, with the solid colliders on it and below it as its shape; with
/// none it just flies. Setting the object's pose teleports it. Disabling it stops it, and a
/// disabled or kinematic body costs nothing.
class RigidBody final : public Component {
 public:
  static constexpr float LeastMass = 0.001F;

  /// Changes take effect with the next physics step.
  float Mass = 1;  ///< In kilograms; at least `LeastMass` counts.
  float Drag = 0;  ///< The rate at which it loses speed, per second.
  float AngularDrag = 0.05F;
  float Friction = 0.6F;
  float Bounciness = 0;  ///< The share of its speed that it keeps in a bounce, 0..1.
  bool UseGravity = true;
  /// 1 for each world axis along or about which it cannot move, otherwise 0.
  Vec3 FreezePosition{0};
  Vec3 FreezeRotation{0};
  Engine::Interpolation Interpolation = Interpolation::Interpolate;
  Engine::CollisionDetection CollisionDetection = CollisionDetection::Discrete;
  /// The joints on this body are solved for the sum of the two.
  int SolverIterations = 6;
  int SolverVelocityIterations = 1;

  RigidBody();
  ~RigidBody() override;

  /// A kinematic body is moved by its transform alone. Becoming one stops it.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);

  Vec3 Position() const;
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);

  /// Both leave a kinematic or disabled body alone.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Pushes away from a point lowered by `upwardsModifier` metres, fading to nothing at the radius.
  /// With a radius of 0 it does not fade.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// For the engine's own use: null unless it is enabled and not kinematic.
  SimulatedBody* Simulated() const { return body.get(); }

  void Describe(MemberTable& members) override;
  int ExecutionOrder() const override;

 private:
  friend class SimulatedBody;

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;
  void OnFrame() override;
  void SetSimulated(bool simulated);

  bool kinematic = false;
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  std::unique_ptr<SimulatedBody> body;
};

}  // namespace Engine
