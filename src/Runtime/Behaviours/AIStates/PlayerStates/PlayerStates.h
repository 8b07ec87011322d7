#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerBlackboard.h"
#include "Runtime/Behaviours/AIStates/ProfiledAI.h"
#include "Runtime/Services.h"

namespace Engine {
class Camera;
}

// How the player's character aims. The tools change between these states; none does so itself.
namespace Runtime::Behaviours::AIStates::PlayerStates {

class BasePlayerState : public FrameState {
 public:
  /// That of the AI which owns this state.
  PlayerBlackboard* Blackboard = nullptr;
};

/// Turns to the biggest threat in sight, and fires once it is in range and ahead.
class AutoAim final : public BasePlayerState {
 public:
  /// Zero when there is no threat in sight.
  Engine::Vec3 Point() const { return Blackboard->VisualThreatPoint(); }
  bool AimedAtAttackRange() const;

 private:
  void Update() override;
};

/// Neither aims nor fires.
class BoxMove final : public BasePlayerState {
 public:
  void OnApply() override;

 private:
  void Update() override;
};

/// Stands still until a tap has chosen the point for a tool.
class AbilityAim final : public BasePlayerState {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;

 private:
  void Update() override;
  void CheckTap();

  Engine::Injected<Engine::Camera> camera;
  Engine::Injected<ActorPool> actorPool;
  Engine::Vec3 worldTapPoint{0};
};

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
