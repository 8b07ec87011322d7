/*
 * Decides in each update whether the guard changes state or how it steers. The states share the
 * blackboard: its alert and threats drive the changes, and its route index carries the patrol's
 * progress through the idle waits. A change of state returns at once, so the old state gives no
 * more movement orders in that update. The order of the checks therefore sets which change wins.
 */
#include "Runtime/Behaviours/AIStates/Gunner/EnemyStates.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/AIUtils.h"
#include "Utils/Math/MathUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours::AIStates::Gunner {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::LevelData::PointType;
using Utils::StringExtensions::StringUtils::Tabulate;

void BaseEnemyState::StandAndFace(Vec3 point) const {
  Steer().Halt();
  Steer().AimAt(point);
}

void BaseEnemyState::Follow(const AIPathBuilder& path) const {
  // The blackboard's modifier slows a calm guard: at an alert of 0.5 it walks at 0.9 of its input.
  Steer().Move(path.PathDirection() * Blackboard->MovementModifier());
  Steer().Aim(path.PathLook(Representation()));
}

void EnemyIdle::OnApply() {
  // A guard without a route never ticks it, so any length is for ever.
  durationTimer = Utils::Timer(Blackboard->HasRoute() ? AlertedDuration() : 1);
  BaseEnemyState::OnApply();
}

void EnemyIdle::Update() {
  if (Blackboard->HasRoute()) {
    // The length is worked out again in every update, so growing alert shortens a wait already
    // under way.
    durationTimer.UpdateDuration(AlertedDuration());
    durationTimer.Tick(Time::Delta(), true);
  } else {
    Log::Warning("No route for Actor: " + Actor->Id());
  }
  // Alert is asked before the timer, so a guard that has noticed something does not set off on
  // patrol.
  if (Blackboard->QuestionAvailable()) return ChangeTo<EnemyInQuestion>();
  if (durationTimer.Finished()) return ChangeTo<EnemyPatrol>();
  Steer().Halt();
}

// Needs a route, because `Point` throws without one. A calmness of 0.5 at a point of 4 seconds
// gives a wait of 2.
float EnemyIdle::AlertedDuration() const {
  return Blackboard->Calmness() * Blackboard->Point().InteractionDuration;
}

std::string EnemyIdle::ToString() const {
  return fmt::format("{}\nSecondsLeft: {}\n", Id(), durationTimer.Remaining());
}

void EnemyPatrol::Update() {
  if (!Blackboard->HasRoute()) return ChangeTo<EnemyIdle>();
  const Vec3 place = Point().Transform->Position();
  const bool walksThere = Point().PointTypeIs(PointType::MoveTo);
  pathBuilder.Tick(Transform(), place, Time::Delta());

  // A point to walk to is reached by standing near it, any other kind by a good look at it. This
  // comes before the alert check, so a point reached while alerted still counts as done.
  if (walksThere ? InProximityToPoint() : CanSeePointDirectly()) {
    ChangeTo<EnemyIdle>();
    return Blackboard->SetRoutePointIndex(Blackboard->RoutePointIndex() + 1);
  }
  if (Blackboard->QuestionAvailable()) return ChangeTo<EnemyInQuestion>();
  if (!walksThere || Blackboard->CantMove()) return StandAndFace(place);
  Follow(pathBuilder);
}

bool EnemyPatrol::InProximityToPoint() const { return InProximity(*Point().Transform); }

bool EnemyPatrol::CanSeePointDirectly() const {
  return AIUtils::CanSeeDirectly(*this, *Point().Transform);
}

std::string EnemyPatrol::ToString() const {
  const std::string path =
      fmt::format("{}\nPathIndex: {}\nNavigationPath:\n{}\n", Id(), Blackboard->RoutePointIndex(),
                  Tabulate(pathBuilder.ToString()));
  // Both are checked before the point is described, since `Point` throws without a route and the
  // tests below dereference its transform.
  if (!Blackboard->HasRoute() || !Point().Transform) return path + "Patrol point not found\n";
  return fmt::format("{}Point: {}\nInProximity: {}\nCanSeePoint: {}\n", path,
                     Tabulate(Point().ToString()), InProximityToPoint(), CanSeePointDirectly());
}

void EnemyInQuestion::OnApply() {
  // The timer outlives a visit, so without this a new doubt would start with what was left of the
  // last one.
  questioningTimer.Reset();
  BaseEnemyState::OnApply();
}

void EnemyInQuestion::Update() {
  // The doubt lasts 1.5 seconds at a calmness of 1 and 0.5 at a calmness of 0.
  questioningTimer.UpdateDuration(ShortestDoubt + Blackboard->Calmness());
  if (questioningTimer.Tick(Time::Delta(), true)) {
    // The strongest reaction is asked first, as an alert above 0.9 also passes the search level.
    // Between 0.3 and 0.5 none applies, and the guard goes on questioning.
    if (Blackboard->AttackAvailable()) return ChangeTo<EnemyAttack>();
    if (Blackboard->SearchAvailable()) return ChangeTo<EnemySearch>();
    if (Blackboard->IsCalm()) return ChangeTo<EnemyPatrol>();
  }
  Steer().Halt();
  if (!IsZero(Point())) Steer().AimAt(Point());
}

Vec3 EnemyInQuestion::Point() const {
  const AlertMemory* threat = Blackboard->BiggestThreat();
  return threat ? threat->Data.Position : Vec3(0);
}

void EnemySearch::Update() {
  const Vec3 place = PredictionPoint();
  pathBuilder.Tick(Transform(), place, Time::Delta());
  if (IsZero(place)) return ChangeTo<EnemyInQuestion>();

  const bool inspected = CanSeePointDirectly();
  // Giving up takes both a good look and a calm mind. A guard that sees the place but is still
  // alert stands and watches it.
  if (inspected && Blackboard->IsCalm()) return ChangeTo<EnemyInQuestion>();
  if (Blackboard->AttackAvailable()) return ChangeTo<EnemyAttack>();
  if (inspected || InProximityToPoint() || Blackboard->CantMove()) return StandAndFace(place);
  Follow(pathBuilder);
}

Vec3 EnemySearch::PredictionPoint() const {
  const AlertMemory* threat = Blackboard->BiggestThreat();
  return threat ? threat->PredictedPosition : Vec3(0);
}

bool EnemySearch::CanSeePointDirectly() const {
  return AIUtils::Inspects(*this, PredictionPoint());
}

void EnemyAttack::OnApply() {
  // The profile's durations go in before the reset. With the pause stopped, the first burst can
  // begin as soon as the guard has aimed.
  ReadRhythm();
  attackTimer.Reset();
  cooldownTimer.Stop();
  BaseEnemyState::OnApply();
}

void EnemyAttack::OnRemove() {
  BaseEnemyState::OnRemove();
  // The other guard states leave the trigger alone, so it would stay held after the attack.
  Steer().HoldTrigger(false);
}

void EnemyAttack::Update() {
  ReadRhythm();
  const Vec3 target = Point();
  // An attack starts above an alert of 0.9 but ends for calmness only below 0.3, so it does not
  // flicker around one level. Losing sight of the target ends it too.
  if (IsZero(target) || Blackboard->IsCalm()) return ChangeTo<EnemySearch>();

  // Runs before `Attacking` is asked, so a burst that has just run out releases the trigger in the
  // same update.
  KeepRhythm();
  const bool attacking = Attacking();
  Steer().HoldTrigger(attacking);
  if (attacking || InProximityToPoint() || CanSee() || Blackboard->CantMove()) {
    return StandAndFace(target);
  }
  // The guard heads straight for the visible target, without a navigation path.
  const Vec3 toTarget = target - Representation().Position();
  Steer().Move(Normalized(Utils::Math::MathUtils::WorldToInput(toTarget)));
  Steer().Aim(toTarget);
}

bool EnemyAttack::AimedAtAttackRange() const { return AIUtils::AimedAtAttackRange(*this, Point()); }

bool EnemyAttack::CanSee() const { return AIUtils::IComfortRange(*this, Point()); }

void EnemyAttack::ReadRhythm() {
  cooldownTimer.UpdateDuration(AI_AttackDelay(CustomAttributes)->Value());
  attackTimer.UpdateDuration(AI_AttackDuration(CustomAttributes)->Value());
}

// Alternates burst and pause. With a burst of 1 second, a pause of 2 and frames of 0.25, four
// aimed frames end the burst and start the pause, which loses its first 0.25 in that same frame.
// Losing aim freezes the burst, while the pause runs on regardless.
void EnemyAttack::KeepRhythm() {
  if (Attacking()) {
    attackTimer.Tick(Time::Delta());
    if (attackTimer.Finished()) cooldownTimer.Reset();
  }
  cooldownTimer.Tick(Time::Delta());
  // Asked of a pause of no length too, which would otherwise never end.
  if (attackTimer.Finished() && !Cooldown()) attackTimer.Reset();
}

}  // namespace Runtime::Behaviours::AIStates::Gunner
