#pragma once

#include "Representation/Gameplay/ActorView.h"

namespace Representation::Gameplay::FOV {

class CircleRenderer;

/// Sizes a circle to the reach of the weapon in the actor's hand.
class AttackRadiusIndicator final : public ActorView {
 public:
  Engine::Ref<FOV::CircleRenderer> CircleRenderer;

  /// 0 with no weapon, or one without a range.
  float Radius() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;
};

}  // namespace Representation::Gameplay::FOV
