/*
 * Switches an actor's collider and navigation obstacle off on apply and, through the same helper,
 * on again at removal. Either component may be missing and is then skipped.
 */
#include "Runtime/Behaviours/Health/Death.h"

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"

namespace Runtime::Behaviours {

void Death::OnApply() {
  collision = Actor->Object().GetComponent<Engine::Collider>();
  obstacle = Actor->Object().GetComponent<Engine::NavMeshObstacle>();
  SetSolid(false);
}

void Death::SetSolid(bool solid) const {
  if (obstacle) obstacle->SetEnabled(solid);
  if (collision) collision->SetEnabled(solid);
}

}  // namespace Runtime::Behaviours
