/*
 * Two ways to show that an actor has died. `DeathEffect` swaps two objects by the actor's present
 * state, whichever effect prompted it; `Destruction` waits for "Death", then turns off collider
 * and mesh and may spawn a particle effect.
 */
#include "Representation/Gameplay/Actors/DeathViews.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::Gameplay {

using namespace Engine;

void DeathEffect::Describe(MemberTable& members) {
  members.Field("alive", alive);
  members.Field("dead", dead);
}

bool DeathEffect::IsDead() const { return actor->IsDead(); }

void DeathEffect::OnActorEffect(std::string_view /*effectId*/) {
  // Either object may be left unset.
  if (dead) dead->SetActive(IsDead());
  if (alive) alive->SetActive(!IsDead());
}

void Destruction::Describe(MemberTable& members) {
  members.Field("destructionEffectId", destructionEffectId);
  members.Field("collider", collider);
  members.Field("meshRenderer", meshRenderer);
  members.Inject("actorPool", actorPool);
}

void Destruction::OnLink() {
  // The base finds `actor`, which the fallbacks below need.
  ActorEffectView::OnLink();
  if (!collider) collider = actor->Object().GetComponentInChildren<Collider>();
  if (!meshRenderer) meshRenderer = actor->Object().GetComponentInChildren<MeshRenderer>();
}

void Destruction::OnEnable() {
  // A reused actor that is alive again gets back the collider and mesh that its last death turned
  // off.
  SetWhole(!actor->IsDead());
  ActorEffectView::OnEnable();
}

void Destruction::OnActorEffect(std::string_view effectId) {
  if (effectId != "Death") return;
  SetWhole(false);
  // Comes after the hiding, so without a valid effect id the actor still vanishes.
  if (Utils::StringExtensions::StringUtils::InvalidId(destructionEffectId)) return;
  actorPool->CreateEffect(GetTransform().Forward(), GetTransform().Position(), destructionEffectId,
                          true);
}

void Destruction::SetWhole(bool whole) {
  collider->SetEnabled(whole);
  meshRenderer->SetEnabled(whole);
}

}  // namespace Representation::Gameplay
