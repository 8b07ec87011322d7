#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class RigidBody;

/// Holds the body of its object to another at one point, and limits how far it turns from the pose
/// in which the two were loaded: the hip or the knee of a ragdoll. Joined bodies do not collide
/// with each other. It costs nothing until its body is simulated.
class CharacterJoint final : public Component {
 public:
  /// By default the nearest body above its own. With none, the joint is fixed in the world.
  Ref<RigidBody> ConnectedBody;

  /// In its object's local space. Limits are in degrees.
  Vec3 Anchor{0};
  Vec3 TwistAxis = Axis::Right;
  Vec3 SwingAxis = Axis::Up;
  /// About the twist axis, as `AngleAxis` turns: the one range that may be lopsided, as a knee's.
  float LowTwistLimit = -20;
  float HighTwistLimit = 70;
  float Swing1Limit = 40;  ///< Either way about the swing axis; at most 85 counts.
  float Swing2Limit = 40;  ///< Either way about the third axis.

  /// Puts the body back after a step in which the joint has come apart by more than the distance,
  /// or has turned by more than the angle beyond its limits.
  bool EnableProjection = false;
  float ProjectionDistance = 0.1F;
  float ProjectionAngle = 180;
  /// Off, the joint gives a little, which calms a rig that is wedged in a pose it cannot hold.
  bool EnablePreprocessing = true;

  /// For the engine's own use: the joint's place and axes as the connected body sees them at rest.
  Vec3 ConnectedAnchor() const { return connectedAnchor; }
  Quat ConnectedAxes() const { return connectedAxes; }
  Quat LocalAxes() const;

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  Vec3 connectedAnchor{0};
  Quat connectedAxes = NoRotation;
};

}  // namespace Engine
