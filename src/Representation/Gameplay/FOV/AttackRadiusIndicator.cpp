/*
 * Sets the circle's radius each frame from the attack range of the weapon held at that moment, so
 * a change of weapon resizes it without any event.
 */
#include "Representation/Gameplay/FOV/AttackRadiusIndicator.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/Gameplay/FOV/CircleRenderer.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Representation::Gameplay::FOV {

void AttackRadiusIndicator::Describe(Engine::MemberTable& members) {
  members.Field("circleRenderer", CircleRenderer);
}

float AttackRadiusIndicator::Radius() const {
  const auto weapon = Runtime::Behaviours::WeaponOf(*actor);
  return weapon ? GameModel::Attributes::Attacking_Range(weapon).ValueOr(0) : 0;
}

// A radius of 0 draws all points of the circle on its centre; the renderer is not switched off.
void AttackRadiusIndicator::OnFrame() { CircleRenderer->radius = Radius(); }

}  // namespace Representation::Gameplay::FOV
