#pragma once

#include "Engine/Animation/Gradient.h"
#include "Representation/Gameplay/ActorView.h"

namespace Engine {
class ParticleSystem;
}

namespace Representation::Gameplay::FOV {

class OptimizedFov;

/// Gives the cone beside it the reach, the width and the alert of its guard, and hides it in death.
class AiFOV final : public ActorView {
 public:
  /// 0..1; 0 for an actor without an enemy's mind.
  float Alert() const;

  void SetFOV();
  /// Repeats the question mark for as long as the guard is wondering.
  void UpdateQuestionState();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  Engine::Gradient alertGradient;
  Engine::Ref<OptimizedFov> fieldOfView;
  Engine::Ref<Engine::ParticleSystem> particleSystem;
};

}  // namespace Representation::Gameplay::FOV
