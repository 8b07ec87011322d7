#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Data/MemberTable.h"
#include "GameModel/LevelData/Route.h"
#include "Runtime/Behaviours/AIStates/BaseBlackboard.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours::AIStates::Gunner {

/// What a guard knows: shared by its states, and read by the views that show its mind.
class EnemyBlackboard : public BaseBlackboard {
 public:
  /// Above these levels of alert a guard stops to look, goes to search, and attacks.
  static constexpr float SlightlyAlerted = 0.3F;
  static constexpr float SearchAlert = 0.5F;
  static constexpr float Alerted = 0.9F;

  float Alert() const { return Perception.Alert(); }
  float Calmness() const { return Perception.Calmness(); }
  const AlertMemory* BiggestThreat() const { return Perception.BiggestThreat(); }

  /// It has calmed down enough to give up. At the threshold itself, it stays as it is.
  bool IsCalm() const { return Alert() < SlightlyAlerted; }
  bool QuestionAvailable() const { return Alert() > SlightlyAlerted; }
  bool SearchAvailable() const { return Alert() > SearchAlert && BiggestThreat(); }
  bool AttackAvailable() const { return Alert() > Alerted && BiggestVisualThreat(); }

  /// The share of its speed at which it walks: a calm guard strolls.
  float MovementModifier() const { return Engine::Lerp(0.8F, 1.F, Alert()); }
  bool CantMove() const;

  /// The level has a route of the guard's name, with at least one point.
  bool HasRoute() const;
  /// Both throw without one.
  const std::vector<GameModel::LevelData::RoutePoint>& Route() const;
  const GameModel::LevelData::RoutePoint& Point() const { return Route().at(routePointIndex); }
  std::size_t RoutePointIndex() const { return routePointIndex; }
  /// It wraps after the last point.
  void SetRoutePointIndex(std::size_t index);

  /// Copies the profile's senses into the perception. Later changes to the profile do not reach it.
  void UpdatePerceptionModel();

  void Describe(Engine::MemberTable& members);
  std::string ToString() const { return Perception.ToString(); }

 private:
  Engine::Injected<Level> level;
  std::size_t routePointIndex = 0;
};

}  // namespace Runtime::Behaviours::AIStates::Gunner
