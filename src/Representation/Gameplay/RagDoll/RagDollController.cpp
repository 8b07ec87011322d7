#include "Representation/Gameplay/RagDoll/RagDollController.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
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
  const int fall = ++falls;
  SetLimp(true);
  SetKinematic(false);
  TipOver(FallPush());
  co_await Delay(FallSeconds);
  // A later fall has its own two seconds, and the body must not stop in the middle of them.
  if (fall == falls) SetKinematic(true);
}

Vec3 RagDollController::FallPush() const {
  // His weight is in his back: a nudge tips him over backwards, but any other way takes a shove.
  constexpr float Nudge = 1;
  constexpr float Shove = 3;
  const Transform& self = GetTransform();
  const Vec3 back = -self.Forward();
  const float length = BodyLength();
  if (RoomToFall(back, length) >= length) return back * Nudge;
  Vec3 freest = back;
  float room = 0;
  for (const Vec3 way : {self.Forward(), -self.Right(), self.Right()}) {
    const float free = RoomToFall(way, length);
    if (free > room) std::tie(freest, room) = std::tuple(way, free);
  }
  return freest * Shove;
}

float RagDollController::TorsoHeight() const {
  return std::max(bodies.front().body->Position().y - actor->GetTransform().Position().y, 0.1F);
}

float RagDollController::BodyLength() const {
  // Standing, his torso is at a little less than half his height.
  constexpr float LengthPerTorsoHeight = 2.2F;
  return TorsoHeight() * LengthPerTorsoHeight;
}

void RagDollController::TipOver(Vec3 push) {
  // The torso pushed alone folds him at the hips, and he sits down.
  const float feet = actor->GetTransform().Position().y;
  const float torsoHeight = TorsoHeight();
  for (const Limb& limb : bodies) {
    limb.body->SetVelocity(push * (limb.body->Position().y - feet) / torsoHeight);
  }
}

float RagDollController::RoomToFall(Vec3 way, float length) const {
  // Thin lines at his knees and his shoulders, at his middle and at either side: a crate or the
  // corner of a wall that catches any of them would hold him up. They start inside his capsule,
  // which no wall can reach into. In parts of his length:
  constexpr std::array Heights{0.15F, 0.55F};
  constexpr std::array Sides{-0.2F, 0.F, 0.2F};
  constexpr float Thickness = 0.05F;
  const Vec3 ahead = Normalized(way * Vec3(1, 0, 1));
  const Vec3 across = glm::cross(Axis::Up, ahead);
  const Vec3 feet = actor->GetTransform().Position();
  const LayerMask blockers = BodyBlockers();
  float room = length;
  std::array<RaycastHit, 8> buffer;
  for (const float height : Heights) {
    for (const float side : Sides) {
      const Ray line{feet + (Axis::Up * height + across * side) * length, ahead};
      for (const RaycastHit& hit :
           Physics::SphereCastAll(line, Thickness, room, blockers, buffer)) {
        if (hit.Collider->IsTrigger()) continue;
        room = std::min(room, hit.Distance);
        break;
      }
    }
  }
  return room;
}

LayerMask RagDollController::BodyBlockers() const {
  const int layer = bodies.front().body->Object().Layer;
  LayerMask blockers;
  for (int other = 0; other < Layers::Count; ++other) {
    if (Physics::LayersCollide(layer, other)) blockers = blockers | LayerMask(1U << other);
  }
  return blockers;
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
