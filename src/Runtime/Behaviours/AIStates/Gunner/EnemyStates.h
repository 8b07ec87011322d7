#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Runtime/Behaviours/AIStates/AIPathBuilder.h"
#include "Runtime/Behaviours/AIStates/Gunner/EnemyBlackboard.h"
#include "Runtime/Behaviours/AIStates/ProfiledAI.h"
#include "Utils/Timer/Timer.h"

// The states of a guard, from calm to alarmed:
//
//     Idle <-> Patrol <-> InQuestion <-> Search <-> Attack
//
// An idle guard can also be startled into questioning, and a questioning one can attack at once.
// A state keeps its timers and its path from one visit to the next. Zero stands for no point.
namespace Runtime::Behaviours::AIStates::Gunner {

class BaseEnemyState : public FrameState {
 public:
  /// That of the AI which owns this state.
  EnemyBlackboard* Blackboard = nullptr;

 protected:
  /// Seconds between two searches for a path.
  static constexpr float PathRate = 0.1F;

  template <class State>
  void ChangeTo() const {
    ChangeState(Engine::TypeName<State>());
  }

  void StandAndFace(Engine::Vec3 point) const;
  void Follow(const AIPathBuilder& path) const;
};

/// Waits before going on to its next route point, the shorter the more alert it is. Without a route
/// it waits for ever.
class EnemyIdle final : public BaseEnemyState {
 public:
  void OnApply() override;
  std::string ToString() const override;

 private:
  void Update() override;
  float AlertedDuration() const;

  Utils::Timer durationTimer;
};

/// Walks to its route point, or turns to look at it.
class EnemyPatrol final : public BaseEnemyState {
 public:
  std::string ToString() const override;

 private:
  void Update() override;
  const GameModel::LevelData::RoutePoint& Point() const { return Blackboard->Point(); }
  bool InProximityToPoint() const;
  bool CanSeePointDirectly() const;

  AIPathBuilder pathBuilder{PathRate};
};

/// Stops, turns toward what it noticed, and takes a moment to make up its mind.
class EnemyInQuestion final : public BaseEnemyState {
 public:
  void OnApply() override;

 private:
  static constexpr float ShortestDoubt = 0.5F;

  void Update() override;
  /// Where the threat was last perceived.
  Engine::Vec3 Point() const;

  Utils::Timer questioningTimer{ShortestDoubt};
};

/// Walks to where it expects the threat, until it has a good look at the place.
class EnemySearch final : public BaseEnemyState {
 private:
  void Update() override;
  Engine::Vec3 PredictionPoint() const;
  bool InProximityToPoint() const { return InProximity(PredictionPoint()); }
  bool CanSeePointDirectly() const;

  AIPathBuilder pathBuilder{PathRate};
};

/// Closes in on what it sees, and fires in bursts. Only aimed time counts toward a burst.
class EnemyAttack final : public BaseEnemyState {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  void Update() override;
  Engine::Vec3 Point() const { return Blackboard->VisualThreatPoint(); }
  bool InProximityToPoint() const { return InProximity(Point()); }
  bool AimedAtAttackRange() const;
  /// Well enough not to close in.
  bool CanSee() const;
  bool Attacking() const { return attackTimer.Running() && AimedAtAttackRange(); }
  bool Cooldown() const { return cooldownTimer.Running(); }
  void ReadRhythm();
  void KeepRhythm();

  Utils::Timer attackTimer;
  Utils::Timer cooldownTimer;
};

}  // namespace Runtime::Behaviours::AIStates::Gunner
