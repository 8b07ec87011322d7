/*
 * Steers an actor that carries a bomb along a navigation path to a fixed point, and detonates it
 * there. Each update finds a target if there is no living one, rebuilds the path, writes the
 * movement input and tests for arrival. The actor's own Death effect sets the bomb off too.
 */
#include "Runtime/Behaviours/Drones/DroneControl.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/AIStates/Steering.h"
#include "Runtime/Behaviours/Projectiles/Explosion.h"
#include "Runtime/Perception/PerceptionUtils.h"
#include "Utils/EngineUtils/Extensions/NavigationExtensions.h"

namespace Runtime::Behaviours {

using namespace Utils::EngineUtils::Extensions;
using Engine::Vec3;
namespace Affiliation = GameModel::Actors::Affiliation;

void DroneControl::Describe(Engine::MemberTable& members) {
  members.Inject("actorPool", actorPool);
  members.Inject("configs", configs);
  members.Inject("level", level);
}

void DroneControl::OnApply() {
  explosionDamageSheet = MakeExplosionSheet(*configs, Attributes());
  subscriptions += Actor->OnUpdate.Subscribe([this] { Update(); });
  subscriptions += Actor->OnEffect.Subscribe([this](std::string_view id) {
    if (id == "Death") Explode();
  });
}

void DroneControl::SetTarget(Vec3 point) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& enemy : level->Enemies()) {
    const float distance = glm::distance(enemy->GetTransform().Position(), point);
    // Starting from infinity lets the first enemy through, and of two at equal distance the later
    // one wins.
    if (distance > nearest) continue;
    nearest = distance;
    target = enemy;
  }
  moveTarget = target ? target->GetTransform().Position() : point;
}

void DroneControl::Update() {
  // The actor goes back to the pool on the update after the blast, not within Explode, which may
  // be running inside the actor's own effect event.
  if (exploded) return actorPool->ReturnActor(*Actor);
  // The search is centred on the old destination, so the next target is the enemy closest to where
  // the drone was already heading.
  if (!target || target->IsDead()) SetTarget(moveTarget);

  NavigationExtensions::BuildPath(Path, Transform(), moveTarget);
  AIStates::Steering(*Actor).Move(NavigationExtensions::GetInputVectorOnPath(Path));
  if (HasArrived()) Explode();
}

bool DroneControl::HasArrived() const {
  constexpr float Fuse = 1;
  const auto isEnemy = [](const GameModel::Actors::Actor* actor) {
    return Affiliation::Of(*actor) == Affiliation::Enemy;
  };
  // A path with fewer than two corners leads nowhere further and counts as arrival. Testing this
  // first also keeps back() from being called on an empty list.
  return Path.Corners.size() < 2 ||
         TransformExtensions::InProximity(Transform(), Path.Corners.back(), Fuse) ||
         std::ranges::any_of(PerceptionUtils::GetActorsInRange(Transform().Position(), Fuse),
                             isEnemy);
}

void DroneControl::Explode() {
  // The flag is set before the blast, so a second call returns at once, even one that comes while
  // the first is still detonating.
  if (std::exchange(exploded, true)) return;
  Detonate(*actorPool, explosionDamageSheet, Transform().Position());
}

}  // namespace Runtime::Behaviours
