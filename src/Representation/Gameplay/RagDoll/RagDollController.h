#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Representation/Gameplay/ActorView.h"

namespace Engine {
class Animator;
class Collider;
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Representation::Gameplay::RagDoll {

/// Lets the bodies below it fall when the actor dies, and stands them up again when it revives.
/// Their colliders exist only in death: the living would crowd them out of an explosion's search.
class RagDollController final : public ActorEffectView {
 public:
  bool IsDead() const;

  void CheckDeath(std::string_view effectId = {});
  /// Tips the first body backwards, and after two seconds leaves all where they lie.
  Engine::Task<> ActivateRagDoll();
  void DeActivateRagDoll();

 private:
  struct Limb {
    Engine::Ref<Engine::RigidBody> body;
    Engine::Vec3 restPosition;
    Engine::Quat restRotation;
  };

  void OnLink() override;
  void OnWake() override { CheckDeath(); }
  void OnActorEffect(std::string_view effectId) override { CheckDeath(effectId); }

  void SetKinematic(bool kinematic);
  void SetLimp(bool value);

  std::vector<Limb> bodies;
  std::vector<Engine::Ref<Engine::Collider>> colliders;
  std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::SceneObject> gun;
  bool limp = false;
};

}  // namespace Representation::Gameplay::RagDoll
