#pragma once

#include "Engine/Scene/Component.h"

namespace Representation::Gameplay {

/// Names an actor that another one carries after its bearer, as in "Barrier (BarrierGunner 2)". The
/// name is its id in the level and must be unique; its type ignores what stands in brackets.
class OwnerSuffix final : public Engine::Component {
 public:
  /// Before the actor registers.
  int ExecutionOrder() const override { return -1; }

 private:
  void OnWake() override;
};

}  // namespace Representation::Gameplay
