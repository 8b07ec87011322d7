#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

/// An upright capsule that walks. It slides along walls and other characters, never passes through
/// them and never climbs them; simulated bodies bounce off it without holding it up. It has no
/// gravity of its own.
class CharacterController final : public CapsuleCollider {
 public:
  /// Moves the object by as much of the motion as there is room for, and out of whatever it stands
  /// in. It follows the ground down small steps. Nothing happens while it is disabled.
  void Move(Vec3 motion);

  /// Whether the last move ended on ground that is no steeper than `slopeLimit`.
  bool IsGrounded() const { return grounded; }

  void Describe(MemberTable& members) override;

 private:
  float slopeLimit = 45;     ///< In degrees.
  float stepOffset = 0.15F;  ///< The deepest drop that it walks down without leaving the ground.
  /// How far aside, in metres, a move that a wall stops head-on looks for an opening to slip into,
  /// stepping aside toward it at the move's own pace. A thumb is not exact enough to hit a doorway
  /// that is barely wider than the body; 0 leaves a stopped move stopped.
  float cornerSlip = 0;
  bool grounded = false;
};

}  // namespace Engine
