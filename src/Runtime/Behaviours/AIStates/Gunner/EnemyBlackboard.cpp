/*
 * Answers the states' questions about movement and route from the actor and the level, and sets
 * how fast alert rises and fades. The route is looked up by the actor's id on each call, so
 * `HasRoute` should be asked before `Route` or `Point`.
 */
#include "Runtime/Behaviours/AIStates/Gunner/EnemyBlackboard.h"

#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/LevelData/Level.h"

namespace Runtime::Behaviours {
class Movement;
}

namespace Runtime::Behaviours::AIStates::Gunner {

using namespace GameModel::Attributes;

bool EnemyBlackboard::CantMove() const {
  return !Actor->EffectExists<Movement>() || Movement_Speed(Actor->Attributes)->Value() == 0;
}

bool EnemyBlackboard::HasRoute() const {
  const auto* route = level->Routes.Find(Actor->Id());
  return route && !(*route)->Points.empty();
}

const std::vector<GameModel::LevelData::RoutePoint>& EnemyBlackboard::Route() const {
  return level->Routes.At(Actor->Id())->Points;
}

void EnemyBlackboard::SetRoutePointIndex(std::size_t index) {
  // With three points, index 3 becomes 0. An empty route keeps the index as given, which avoids a
  // division by zero.
  routePointIndex = Route().empty() ? index : index % Route().size();
}

void EnemyBlackboard::UpdatePerceptionModel() {
  SetUpSenses();
  Perception.AlertDecay = AI_AlertFadeRate(AIAttributes)->Value();
  Perception.VisualAlertMultiplier = AI_VisionSharpness(AIAttributes)->Value();
  Perception.SoundAlertMultiplier = AI_HearingSharpness(AIAttributes)->Value();
}

void EnemyBlackboard::Describe(Engine::MemberTable& members) { members.Inject("level", level); }

}  // namespace Runtime::Behaviours::AIStates::Gunner
