#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Internal/RigidPose.h"

namespace Engine {

class SimulatedBody;
class CharacterJoint;

/// A character joint as a constraint in Bullet's world, for as long as its body is simulated. It
/// must go before either of its bodies does.
class JointLink {
 public:
  JointLink(CharacterJoint& joint, SimulatedBody& body, btDynamicsWorld& world);
  JointLink(const JointLink&) = delete;
  JointLink& operator=(const JointLink&) = delete;
  ~JointLink();

  bool Serves(const CharacterJoint& candidate) const { return joint.Get() == &candidate; }
  bool Involves(const SimulatedBody& candidate) const {
    return &candidate == &body || &candidate == other;
  }
  /// False once the joint is off, or its other end has begun or ceased to be simulated.
  bool IsCurrent() const;

  void BeforeStep();
  void Project();

 private:
  void SetLimits();

  Ref<CharacterJoint> joint;
  SimulatedBody& body;
  SimulatedBody* other;
  btDynamicsWorld& world;
  /// Stands in for the other end when that is kinematic, or is the world.
  btRigidBody post{0, nullptr, nullptr};
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace Engine
