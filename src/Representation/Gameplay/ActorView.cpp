/*
 * Finds the actor once, when the object is linked, but subscribes to its effects afresh each time
 * the effect view is enabled.
 */
#include "Representation/Gameplay/ActorView.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"

namespace Representation::Gameplay {

void ActorView::OnLink() {
  actor = Object().GetComponentInParent<GameModel::Actors::Actor>();
  if (!actor) Engine::ThrowMissing("actor on or above", Name());
}

void ActorEffectView::OnEnable() {
  effects = actor->OnEffect.Subscribe([this](std::string_view id) { OnActorEffect(id); });
}

}  // namespace Representation::Gameplay
