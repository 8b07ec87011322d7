/*
 * Flies an actor in a circle around the player and lets it fire on the way. Each update builds a
 * path to a point that moves round the player with time, steers along it, then aims at a visible
 * enemy within weapon range or, failing that, along its course. It acts through the actor's input
 * alone, and without a player it leaves that input as it was.
 */
#include "Runtime/Behaviours/Drones/SentryDroneControl.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Behaviours/AIStates/AIUtils.h"
#include "Runtime/Behaviours/AIStates/Steering.h"
#include "Runtime/Perception/PerceptionUtils.h"
#include "Utils/EngineUtils/Extensions/NavigationExtensions.h"
#include "Utils/Math/MathUtils.h"

namespace Runtime::Behaviours {

using namespace AIStates;
using namespace Engine;
using namespace Utils::EngineUtils::Extensions;

void SentryDroneControl::OnApply() {
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

void SentryDroneControl::Update() {
  constexpr float BrakingDistance = 3;
  const auto player = level->Player();
  if (!player) return;

  const Steering steer(*Actor);
  const Vec3 goal = OrbitPoint(player->GetTransform().Position());
  NavigationExtensions::BuildPath(Path, Transform(), goal);
  const Vec2 course = NavigationExtensions::GetInputVectorOnPath(Path);
  // Eases off close to the goal: at a distance of 1.5 the input is halved, and from 3 onward it is
  // at full strength.
  steer.Move(course * std::min(glm::distance(Transform().Position(), goal) / BrakingDistance, 1.F));

  const float range = AIUtils::WeaponRange(*Actor);
  if (const auto enemy = NearestEnemy(range)) {
    steer.AimAt(*enemy);
    steer.HoldTrigger(AIUtils::AimedAtAttackRange(*this, *enemy, range));
  } else {
    // The release has to be written out, or the trigger would stay held after the last enemy is
    // gone.
    steer.HoldTrigger(false);
    steer.Aim(Utils::Math::MathUtils::InputToWorld(course));
  }
}

Vec3 SentryDroneControl::OrbitPoint(Vec3 center) const {
  constexpr float Radius = 1;
  constexpr float RadiansPerSecond = 3;
  // The angle comes from the clock and not from the drone's position, so the goal moves on even if
  // the drone lags behind. At 3 radians per second a full circle takes about 2.1 seconds.
  const float angle = RadiansPerSecond * Time::Now();
  return {center.x + Radius * std::cos(angle), Transform().Position().y,
          center.z + Radius * std::sin(angle)};
}

std::optional<Vec3> SentryDroneControl::NearestEnemy(float range) {
  PerceptionUtils::GetPerceptionQuery(Transform(), range, 360, sightings);
  for (const ActorPerceptionData& sighting : sightings) {
    const VisualCue& cue = sighting.VisualCue();
    if (sighting.Visibility() > 0 &&
        cue.Data.Affiliation == GameModel::Actors::Affiliation::Enemy) {
      // Returns the first match, and so depends on the query listing the closest sightings first.
      return cue.Transform->Position();
    }
  }
  return std::nullopt;
}

}  // namespace Runtime::Behaviours
