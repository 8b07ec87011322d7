/*
 * Appends the id of the nearest actor above it to the object's name, once, on waking.
 */
#include "Representation/Gameplay/Actors/OwnerSuffix.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"

namespace Representation::Gameplay {

void OwnerSuffix::OnWake() {
  // The search starts at the parent, so that an actor on this object is not taken for its own
  // bearer.
  const auto* owner = Object().Parent()->GetComponentInParent<GameModel::Actors::Actor>();
  if (owner) Object().SetName(Name() + " (" + owner->Id() + ")");
}

}  // namespace Representation::Gameplay
