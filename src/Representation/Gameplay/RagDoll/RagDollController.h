#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Layers.h"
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
  /// Tips the body over, and two seconds after the latest fall began leaves all where they lie.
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

  /// Backwards when he has room to lie there; otherwise whichever way has the most room, because a
  /// body pushed against a wall would slide down it and stay sitting up.
  Engine::Vec3 FallPush() const;
  /// Sets every limb moving as if the whole body turned about his feet, the torso at this speed.
  void TipOver(Engine::Vec3 push);
  /// How far the torso stands above his feet: in a fall, the speeds of the limbs are reckoned by
  /// it.
  float TorsoHeight() const;
  /// From his feet to the top of his head, and so the room that he takes lying down, in metres.
  float BodyLength() const;
  /// How far, up to his length, he can fall that way before his body meets something it cannot
  /// pass through.
  float RoomToFall(Engine::Vec3 way, float length) const;
  Engine::LayerMask BodyBlockers() const;

  void SetKinematic(bool kinematic);
  void SetLimp(bool value);

  std::vector<Limb> bodies;
  std::vector<Engine::Ref<Engine::Collider>> colliders;
  std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::SceneObject> gun;
  bool limp = false;
  /// Counts the falls begun, so that only the latest ends one.
  int falls = 0;
};

}  // namespace Representation::Gameplay::RagDoll
