#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Bends a limb of two bones so that its tip touches a target, or points at one out of reach. It
/// acts after the frame's animation, and does nothing while a bone or the target is missing.
class TwoBoneConstraint final : public Component {
 public:
  /// Shoulder, elbow and hand, each below the one before.
  Ref<Transform> Root;
  Ref<Transform> Mid;
  Ref<Transform> Tip;
  Ref<Transform> Target;
  /// The elbow bends toward it. Without one, the limb keeps the bend that it has.
  Ref<Transform> Hint;

  void Describe(MemberTable& members) override;
  int ExecutionOrder() const override { return -100; }

 private:
  void OnLateFrame() override;
};

}  // namespace Engine
