/*
 * Handles gear that is an actor of its own beside the one that bears the upgrade. One effect takes
 * a drone from the pool and hands it back on removal. The other switches on a barrier found among
 * the bearer's children, then follows the barrier's effects and the bearer's updates until it is
 * removed.
 */
#include "Runtime/Behaviours/Upgrades/GearUpgrades.h"

#include <utility>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Drones/DroneLaunch.h"

namespace Runtime::Behaviours::Upgrades {

using namespace Engine;
using namespace GameModel::Attributes;

namespace {

constexpr std::string_view SentryTypeId = "SentryDrone";
constexpr float ShieldSpeedFraction = -0.25F;

Ref<GameModel::Actors::Actor> BarrierUnder(const SceneObject& bearer) {
  for (const auto& actor : bearer.GetComponentsInChildren<GameModel::Actors::Actor>()) {
    if (actor->Id().find("Barrier") != std::string::npos) return actor;
  }
  return nullptr;
}

}  // namespace

void SentryDrone::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("actorPool", actorPool);
}

void SentryDrone::OnApply() {
  const Vec3 forward = Transform().Forward();
  const Vec3 place = DroneLaunchPoint(Transform().Position(), forward);
  spawnedDrone =
      actorPool->CreateActor(SentryTypeId, {place, forward}, configs->CloneSheet(SentryTypeId));
  spawnedId = spawnedDrone->Id();
}

void SentryDrone::OnRemove() {
  // A level refresh may have taken it back already.
  const auto drone = std::exchange(spawnedDrone, nullptr);
  // The pool may since have handed the drone out again under a new id, and returning it by
  // reference alone would then take away another owner's actor.
  if (drone && drone->Attributes && drone->Id() == spawnedId) actorPool->ReturnActor(*drone);
}

void ShieldUpgrade::OnApply() {
  shield = BarrierUnder(Actor->Object());
  // By itself this turns a speed of 4 into 3.
  Movement_Speed(Attributes())->SetMultiplier(Id(), ShieldSpeedFraction);
  if (!shield) return;

  shield->Object().SetActive(true);
  subscriptions += shield->OnEffect.Subscribe([this](std::string_view id) {
    if (id == "Death") DropWeight();
  });
  // The barrier is hidden for as long as its bearer has the stealth box effect, and shown again on
  // the first update after it.
  subscriptions += Actor->OnUpdate.Subscribe(
      [this] { shield->Object().SetActive(!Actor->EffectExists("UseStealthBox")); });
}

void ShieldUpgrade::OnRemove() {
  // The weight is already gone if the barrier died first; this call is for one that still stands.
  DropWeight();
  subscriptions.Clear();
  if (shield) shield->Object().SetActive(false);
}

void ShieldUpgrade::DropWeight() const { Movement_Speed(Attributes())->RemoveMultiplier(Id()); }

}  // namespace Runtime::Behaviours::Upgrades
