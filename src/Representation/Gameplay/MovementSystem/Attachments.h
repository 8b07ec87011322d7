#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Representation::Gameplay::MovementSystem {

/// Glues its object to a target, for as long as that exists.
class TransformFollow final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Ref<Engine::Transform> target;
};

/// An artist's notes on how an item is held. The game does not read them.
class HandItemView final : public Engine::Component {
 public:
  std::string Id;
  Engine::Ref<Engine::Transform> LeftHandPos;
  Engine::Ref<Engine::Transform> GunMuzzlePos;
  Engine::Ref<Engine::Transform> ForwardDirection;
  std::string HoldAnimationActive;
  std::string HoldAnimationStandby;
  float LeftHandIK = 0;
  float RightHandIK = 0;

  void Describe(Engine::MemberTable& members) override;
};

}  // namespace Representation::Gameplay::MovementSystem
