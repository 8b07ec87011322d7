#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Internal/CollisionShape.h"
#include "Engine/Physics/Internal/RigidPose.h"

namespace Engine {

class Collider;
class RigidBody;

/// A rigid body for as long as physics moves it. It holds the true pose, since between two steps
/// the transform shows an interpolated one.
class SimulatedBody {
 public:
  explicit SimulatedBody(RigidBody& owner);

  RigidBody& Owner() const { return owner; }

  /// Its colliders have changed.
  void MarkForRebuild() { needsRebuild = true; }
  bool NeedsRebuild() const { return needsRebuild; }
  /// Replaces Bullet's body, which must not be in a world, by one with the present colliders.
  void Rebuild();

  /// Null before the first rebuild.
  btRigidBody* Bullet() const { return bullet.get(); }
  /// The frame of Bullet's body, at the centre of mass, as the object sees it.
  const RigidPose& MassFrame() const { return massFrame; }
  bool IsSolid() const { return !parts.empty(); }
  int Layer() const { return layer; }
  /// The collider behind the child index of a contact; null when it is gone.
  Collider* ColliderAt(int child) const;
  /// All that it can reach within a step.
  Bounds Reach(float step) const;

  /// Adds to its velocity with the next step.
  void Push(Vec3 velocityChange) { pendingVelocity += velocityChange; }

  void BeforeStep(float step);
  void AfterStep();

  /// Puts the transform at the true pose, or where the body appears at this moment.
  void ShowTruePose();
  void ShowBetweenSteps(float fraction);

 private:
  struct Part {
    Ref<Collider> Source;
    std::shared_ptr<const CollisionShape> Geometry;
    RigidPose Place;  ///< As the object sees it.
  };

  void GatherParts();
  btCollisionShape& AssembleShape();
  void ApplySettings();
  void AdoptTeleport();
  void Show(const RigidPose& shown);
  RigidPose LocalPose() const;

  RigidBody& owner;
  std::vector<Part> parts;
  std::unique_ptr<btCollisionShape> assembly;
  std::unique_ptr<btRigidBody> bullet;
  RigidPose massFrame;
  Vec3 inertiaOfUnitMass{1};
  float innerRadius = 0;
  int layer = 0;

  RigidPose pose;
  RigidPose poseBefore;
  RigidPose shownLocally;  ///< Any other local pose was set from outside.
  Vec3 pendingVelocity{0};
  bool needsRebuild = true;
  bool teleported = false;
};

}  // namespace Engine
