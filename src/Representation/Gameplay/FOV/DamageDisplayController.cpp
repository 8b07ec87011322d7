/*
 * Collects damage by actor as the events come in and turns it into floating numbers once a frame.
 * The event handler only adds to a sum, so several hits within a frame make one number. OnFrame
 * offers each sum to Settle, which shows it, drops it or leaves it to grow.
 */
#include "Representation/Gameplay/FOV/DamageDisplayController.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/VFXUtils.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void DamageDisplayController::Describe(MemberTable& members) {
  members.Field("numbersInterval", numbersInterval);
  members.Field("randomOffset", randomOffset);
  members.Inject("globalEvents", globalEvents);
  members.Inject("vfxUtils", vfxUtils);
  members.Inject("level", level);
}

void DamageDisplayController::OnWake() {
  // The handler captures this object, so the subscription is held in a member and cleared in
  // OnDestroy.
  hits = globalEvents->ActorDamaged.Subscribe(
      [this](const DamageDisplayData& data) { DamageCallback(data); });
}

void DamageDisplayController::OnFrame() {
  for (const auto& [actorId, damage] : accumulatedDamage) {
    if (Settle(actorId, damage)) accumulatedDamage.Remove(actorId);
  }
}

bool DamageDisplayController::Settle(const std::string& actorId, float damage) {
  const auto actor = level->Actors.ValueOr(actorId);
  if (!actor) {
    triggerTimestamps.Remove(actorId);
    return true;
  }
  const float* lastShown = triggerTimestamps.Find(actorId);
  // A first hit shows at once. With an interval of 0.5, hits of 3 and 4 soon after it wait and
  // then appear together as 7.
  if (lastShown && Time::Now() <= *lastShown + numbersInterval) return false;
  triggerTimestamps.Set(actorId, Time::Now());
  ShowOver(*actor, damage);
  return true;
}

void DamageDisplayController::ShowOver(const GameModel::Actors::Actor& actor, float damage) {
  Vec3 position = (actor.Representation ? *actor.Representation : actor.GetTransform()).Position();
  for (int axis = 0; axis < 3; ++axis) position[axis] += Random::Range(-randomOffset, randomOffset);
  vfxUtils->ShowDamageNumber(position, damage);
}

}  // namespace Representation::Gameplay::FOV
