#include "playtest/Bot/Tactics.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "GameModel/Actors/Actor.h"
#include "playtest/Bot/Errands.h"

namespace Playtest {
namespace {

using namespace Engine;

/// About as often as a person changes their mind.
constexpr float PlanSeconds = 0.25F;
constexpr float PatienceSeconds = 15;
/// A metre inside a cone counts as so many metres of walking.
constexpr float ExposureCost = 6;
/// An alarmed guard farther away than this can wait.
constexpr float ThreatDistance = 12;
/// Fighting from beside a barrel counts as so many metres of walking.
constexpr float BarrelCost = 60;
constexpr float HealthWorthAnExplosive = 150;
/// Pushing for this long without getting half a metre anywhere means a corner is in the way.
constexpr float StuckSeconds = 1.5F;
constexpr float WiggleSeconds = 0.5F;
constexpr float BlastDistance = 3.5F;

Vec3 Toward(int heading) {
  return AngleAxis(static_cast<float>(heading), Axis::Up) * Axis::Forward;
}

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

bool IsThreat(const Battlefield& field, const Guard& guard) {
  return guard.Alarmed && glm::distance(field.Position, guard.Position) < ThreatDistance;
}

/// Whoever is in the line of fire, then the threats, then the nearest by foot.
const Guard& ChooseTarget(const Battlefield& field) {
  return *std::ranges::min_element(field.Guards, {}, [&](const Guard& guard) {
    if (field.HasShot(field.Position, guard)) {
      return glm::distance(field.Position, guard.Position) - 1000;
    }
    const Way way = field.WayTo(guard.Position);
    return way.Length + (way.Arrives ? 0 : 20) - (IsThreat(field, guard) ? 100 : 0);
  });
}

Vec3 DirectionAlong(const Way& way, Vec3 from) {
  for (const Vec3 corner : way.Corners | std::views::drop(1)) {
    if (glm::length(Flat(corner - from)) > 0.15F) return Normalized(Flat(corner - from));
  }
  return Vec3(0);
}

/// Footsteps are as loud as they are fast.
float Pace(const Battlefield& field) {
  const auto isNear = [&](const Guard& guard) {
    return glm::distance(guard.Position, field.Position) < 5;
  };
  const bool sneaking = std::ranges::any_of(field.Guards, isNear) &&
                        std::ranges::none_of(field.Guards, &Guard::Alarmed);
  return sneaking ? 0.6F : 1;
}

/// 1 on top of the nearest of them, falling to 0 where its blast ends.
float Peril(const std::vector<Vec3>& explosives, Vec3 spot) {
  float nearest = BlastDistance;
  for (const Vec3 explosive : explosives) {
    nearest = std::min(nearest, glm::distance(spot, explosive));
  }
  return 1 - nearest / BlastDistance;
}

/// The spot within a short dash that is safest from them.
Vec3 Shelter(const Battlefield& field, const std::vector<Vec3>& explosives) {
  Vec3 best = field.Position;
  for (int heading = 0; heading < 360; heading += 30) {
    const auto spot = NavMesh::SamplePosition(field.Position + Toward(heading) * 2.F, 0.5F);
    if (!spot || field.WayTo(*spot).Length > 3) continue;
    if (Peril(explosives, *spot) < Peril(explosives, best)) best = *spot;
  }
  return best;
}

bool IsWorthAnExplosive(const Battlefield& field, const Guard& guard) {
  const float distance = glm::distance(field.Position, guard.Position);
  // Aiming means standing still, so it is for those who are not shooting yet.
  if (guard.Alarmed || distance < 4.5F || distance > 8.5F || !field.Sees(guard)) return false;
  float healthInBlast = 0;
  for (const Guard& other : field.Guards) {
    if (glm::distance(other.Position, guard.Position) < 2.5F) {
      healthInBlast += HealthOf(*other.Body);
    }
  }
  return healthInBlast >= HealthWorthAnExplosive;
}

}  // namespace

Vec3 Tactics::Steer(const Battlefield& field) {
  if (Time::Now() >= nextPlanTime) Plan(field);
  return Unstuck(field, field.WayTo(goal)) * (skill == Skill::Novice ? 1 : Pace(field));
}

std::optional<ToolUse> Tactics::ChooseTool(const Battlefield& field) {
  if (Time::Now() < nextToolTime) return std::nullopt;
  nextToolTime = Time::Now() + PlanSeconds;

  if (HealthOf(*field.Player) < 0.45F * MaxHealthOf(*field.Player) && SessionAmount("MedKit") > 0) {
    return ToolUse{"MedKit"};
  }
  if (skill == Skill::Novice) return std::nullopt;
  for (const char* explosive : {"FragGrenade", "Drone"}) {
    if (SessionAmount(explosive) == 0) continue;
    for (const Guard& guard : field.Guards) {
      if (!IsWorthAnExplosive(field, guard)) continue;
      nextToolTime += 4;
      return ToolUse{explosive, guard.Position};
    }
  }
  return std::nullopt;
}

void Tactics::Plan(const Battlefield& field) {
  nextPlanTime = Time::Now() + PlanSeconds;
  NoteProgress(field);
  const bool wary = skill != Skill::Novice;
  if (wary && Peril(field.Grenades, field.Position) > 0) {
    goal = Shelter(field, field.Grenades);
    return;
  }

  const bool fighting = std::ranges::any_of(field.Guards, [&](const Guard& guard) {
    return IsThreat(field, guard) || field.HasShot(field.Position, guard);
  });
  if (fighting) errand = nullptr;
  if (!fighting && PlanErrand(field)) return;
  if (field.Guards.empty()) {
    goal = field.Position;
    return;
  }

  const Guard& target = ChooseTarget(field);
  if (Impatient()) {
    goal = target.Position;
  } else if (!field.HasShot(field.Position, target) ||
             (wary && Peril(field.Barrels, field.Position) > 0.1F)) {
    goal = FiringSpot(field, target);
  } else if (wary && field.WeaponBlasts && Peril({target.Position}, field.Position) > 0) {
    goal = Shelter(field, {target.Position});
  } else {
    goal = wary && target.Alarmed ? Sidestep(field, target) : field.Position;
  }
}

bool Tactics::PlanErrand(const Battlefield& field) {
  if (errand && Time::Now() > errandDeadline) givenUp.push_back(errand);

  Ref<Actor> best;
  float bestCost = std::numeric_limits<float>::max();
  for (const auto& [thing, worth] : FindErrands(*field.Player)) {
    if (std::ranges::find(givenUp, thing) != givenUp.end()) continue;
    const Way way = field.WayTo(PositionOf(*thing));
    const float cost = way.Length + ExposureCost * field.Exposure(way);
    if (!way.Arrives || cost > worth || cost >= bestCost) continue;
    best = thing;
    bestCost = cost;
  }

  if (best != errand) errandDeadline = Time::Now() + 6 + std::min(bestCost, 60.F);
  errand = best;
  if (!errand) return false;
  goal = PositionOf(*errand);
  progressTime = Time::Now();
  return true;
}

Vec3 Tactics::FiringSpot(const Battlefield& field, const Guard& guard) const {
  Vec3 best = guard.Position;
  float bestCost = std::numeric_limits<float>::max();
  for (const float share : {0.85F, 0.55F, 0.3F}) {
    if (field.WeaponBlasts && field.WeaponRange * share < BlastDistance) break;
    for (int heading = 0; heading < 360; heading += 20) {
      const Vec3 offset = Toward(heading) * field.WeaponRange * share;
      const auto spot = NavMesh::SamplePosition(guard.Position + offset, 0.5F);
      if (!spot || !field.HasShot(*spot, guard)) continue;
      const Way way = field.WayTo(*spot);
      // Keeping to the last choice stops it from dithering between two ways round a wall.
      float cost = way.Length - (glm::distance(*spot, goal) < 1.5F ? 2 : 0);
      if (skill != Skill::Novice) cost += BarrelCost * Peril(field.Barrels, *spot);
      if (!way.Arrives || cost >= bestCost) continue;
      if (skill != Skill::Novice) {
        cost += ExposureCost * ((guard.Alarmed ? 0 : field.Exposure(way)) + field.IsWatched(*spot));
      }
      if (cost >= bestCost) continue;
      best = *spot;
      bestCost = cost;
    }
  }
  return best;
}

Vec3 Tactics::Sidestep(const Battlefield& field, const Guard& guard) {
  const Vec3 toward = Normalized(Flat(guard.Position - field.Position));
  const float room = glm::distance(field.Position, guard.Position) - field.WeaponRange * 0.7F;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Vec3 step =
        glm::cross(Axis::Up, toward) * sidestepSide + toward * glm::clamp(room, -0.7F, 0.7F);
    const auto spot = NavMesh::SamplePosition(field.Position + Normalized(step) * 1.3F, 0.3F);
    if (spot && field.HasShot(*spot, guard) && field.WayTo(*spot).Length < 2 &&
        Peril(field.Barrels, *spot) == 0) {
      return *spot;
    }
    sidestepSide = -sidestepSide;
  }
  // Hemmed in, and standing still is the worst answer to that.
  return FiringSpot(field, guard);
}

Vec3 Tactics::Unstuck(const Battlefield& field, const Way& way) {
  const Vec3 direction = DirectionAlong(way, field.Position);
  if (Time::Now() < wiggleUntil) return AngleAxis(90 * wiggleSide, Axis::Up) * direction;
  // Shuffling about a spot that is all but reached is no sign of a corner.
  if (way.Length < 1 || glm::distance(field.Position, lastPlace) > 0.5F) {
    lastPlace = field.Position;
    lastPlaceTime = Time::Now();
  } else if (Time::Now() > lastPlaceTime + StuckSeconds) {
    // The way hugs a corner that the body cannot round, or wavers between two ways round it: a
    // step along the obstacle, to either side in turn, frees it as it would free a person.
    wiggleSide = -wiggleSide;
    wiggleUntil = Time::Now() + WiggleSeconds;
    lastPlaceTime = wiggleUntil;
    ++stepsAside;
  }
  return direction;
}

void Tactics::NoteProgress(const Battlefield& field) {
  float health = 0;
  for (const Guard& guard : field.Guards) health += HealthOf(*guard.Body);
  // Rushing in may be of no use either, and then the careful way gets another turn.
  if (health != enemyHealth || Time::Now() > progressTime + 2 * PatienceSeconds) {
    progressTime = Time::Now();
  }
  enemyHealth = health;
}

bool Tactics::Impatient() const { return Time::Now() > progressTime + PatienceSeconds; }

}  // namespace Playtest
