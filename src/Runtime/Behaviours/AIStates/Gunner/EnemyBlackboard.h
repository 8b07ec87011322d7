#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "GameModel/LevelData/Route.h"
#include "Runtime/Perception/Perception.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours::AIStates::Gunner {

/// What a guard knows: shared by its states, and read by the views that show its mind.
class EnemyBlackboard {
 public:
  /// Above these levels of alert a guard stops to look, goes to search, and attacks.
  static constexpr float SlightlyAlerted = 0.3F;
  static constexpr float SearchAlert = 0.5F;
  static constexpr float Alerted = 0.9F;

  float Alert() const { return Perception.Alert(); }
  float Calmness() const { return Perception.Calmness(); }
  const AlertMemory* BiggestThreat() const { return Perception.BiggestThreat(); }
  const Engine::Ref<Engine::Transform>& BiggestVisualThreat() const {
    return Perception.BiggestVisualThreat();
  }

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

  Engine::Ref<GameModel::Actors::Actor> Actor;
  GameModel::Attributes::Sheet AIAttributes;
  Runtime::Perception Perception;

 private:
  Engine::Injected<Level> level;
  std::size_t routePointIndex = 0;
};

}  // namespace Runtime::Behaviours::AIStates::Gunner
