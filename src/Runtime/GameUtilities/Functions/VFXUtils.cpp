/*
 * Takes a "DamageNumber" effect from the actor pool at the given position and hands it the damage
 * and the main camera.
 */
#include "Runtime/GameUtilities/Functions/VFXUtils.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/GameUtilities/DamageNumber.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using Representation::Gameplay::FOV::DamageNumber;

void VFXUtils::Describe(MemberTable& members) {
  members.Inject("actorPool", actorPool);
  members.Inject("mainCamera", mainCamera);
}

void VFXUtils::ShowDamageNumber(Vec3 position, float damage) {
  const auto& effect = actorPool->CreateEffect(Axis::Forward, position, "DamageNumber");
  // The pooled object must carry a DamageNumber component, since the number is shown through it
  // and not by the effect.
  effect.Object().RequireComponent<DamageNumber>().Show(damage, mainCamera.Get());
}

}  // namespace Runtime::GameUtilities::Functions
