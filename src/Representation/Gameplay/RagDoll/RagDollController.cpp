#include "Representation/Gameplay/RagDoll/RagDollController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/Gameplay/Actors/Skins.h"

namespace Representation::Gameplay::RagDoll {

using namespace Engine;

void RagDollController::OnLink() {
  ActorEffectView::OnLink();
  for (const auto& body : Object().GetComponentsInChildren<RigidBody>()) {
    const Transform& bone = body->GetTransform();
    bodies.push_back({body, bone.LocalPosition(), bone.LocalRotation()});
  }
  if (bodies.empty()) ThrowMissing("rigid body below", Name());
  colliders = bodies.front().body->Object().GetComponentsInChildren<Collider>();
  skinnedMeshRenderers = Object().GetComponentsInChildren<SkinnedMeshRenderer>();
  animator = Object().GetComponentInChildren<Animator>();
  auto* container = Object().GetComponentInChildren<WeaponContainer>();
  if (container) gun = container->Object();
}

bool RagDollController::IsDead() const { return actor->IsDead(); }

void RagDollController::CheckDeath(std::string_view /*effectId*/) {
  if (IsDead()) {
    StartRoutine(ActivateRagDoll()).Forget();
  } else {
    DeActivateRagDoll();
  }
}

Task<> RagDollController::ActivateRagDoll() {
  constexpr float FallSeconds = 2;
  SetLimp(true);
  SetKinematic(false);
  bodies.front().body->SetVelocity(-GetTransform().Forward());
  co_await Delay(FallSeconds);
  SetKinematic(true);
}

void RagDollController::DeActivateRagDoll() {
  SetKinematic(true);
  // Clips move only some axes of some bones, and would leave the rest as they fell.
  if (limp) {
    for (const Limb& limb : bodies) {
      limb.body->GetTransform().SetLocalPosition(limb.restPosition);
      limb.body->GetTransform().SetLocalRotation(limb.restRotation);
    }
  }
  SetLimp(false);
}

void RagDollController::SetKinematic(bool kinematic) {
  for (const Limb& limb : bodies) limb.body->SetKinematic(kinematic);
}

void RagDollController::SetLimp(bool value) {
  limp = value;
  if (animator) animator->SetEnabled(!limp);
  if (gun) gun->SetActive(!limp);
  for (const auto& collider : colliders) collider->SetEnabled(limp);
  for (const auto& renderer : skinnedMeshRenderers) renderer->UpdateWhenOffscreen = limp;
}

}  // namespace Representation::Gameplay::RagDoll
