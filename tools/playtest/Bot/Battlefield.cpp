/*
 * Takes a snapshot of the fight around the player and answers the bot's questions about it. Survey
 * copies positions, guards, grenades and barrels out of the level, and the other methods reckon
 * with those copies, so a new survey is needed once things have moved. Lines of sight and paths
 * are the exception: they are asked of the running game each time.
 */
#include "playtest/Bot/Battlefield.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Perception/PerceptionUtils.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Runtime::Behaviours;

constexpr Vec3 EyeHeight{0, 0.8F, 0};
/// How far the player's own aim looks, whatever the weapon.
constexpr float AimDistance = 10;

// Measured from eye to eye. A penalty of -0.5 still counts as seen, one of -0.95 does not.
bool CanSee(Vec3 from, Vec3 to) {
  return Runtime::PerceptionUtils::GetVisibilityPenalty(from + EyeHeight, to + EyeHeight,
                                                        glm::distance(from, to)) > -0.9F;
}

Guard Observe(const Ref<Actor>& enemy) {
  Guard guard{.Body = enemy, .Position = PositionOf(*enemy)};
  // An enemy without this effect keeps the defaults of Guard for its facing, vision and alarm.
  if (const auto ai = enemy->GetEffect<EnemyAI>()) {
    const auto& perception = ai->Blackboard.Perception;
    guard.Facing = enemy->Representation->Forward();
    guard.VisionDistance = perception.VisionDistance;
    guard.VisionAngle = perception.VisionAngle;
    guard.Alarmed = perception.Alert() >= 0.5F;
  }
  return guard;
}

// Gives 0 without a weapon, so that HasShot then fails at any distance.
float WeaponRangeOf(const Actor& player) {
  const auto loadout = player.GetEffect<Loadout>();
  if (!loadout || !loadout->CurrentWeapon()) return 0;
  return std::min(Attacking_Range(loadout->CurrentWeapon()).ValueOr(0), AimDistance);
}

bool ShootsExplosives(const Actor& player) {
  const Sheet weapon = WeaponOf(player);
  if (!weapon) return false;
  const auto& sheets = Service<GameModel::GameConfigs::Configs>().Attributes;
  // Follows the weapon to its projectile, as the explosion is described on the projectile's own
  // sheet.
  return static_cast<bool>(Explosion_ExplosionType(sheets.At(Shot_ProjectileId(weapon)->Value)));
}

std::vector<Vec3> GrenadesNear(Vec3 position) {
  std::vector<Vec3> grenades;
  std::array<Collider*, 16> buffer{};
  for (Collider* found :
       Physics::OverlapSphere(position, 6, 1U << *Layers::Find("Projectiles"), buffer)) {
    const Actor* actor = Actor::Of(*found);
    if (actor && actor->EffectExists("Grenade")) {
      // Drops the height: (3, 1.2, 5) becomes (3, 0, 5).
      grenades.push_back(PositionOf(*actor) * Vec3(1, 0, 1));
    }
  }
  return grenades;
}

}  // namespace

// Slightly wider than the guard's real view, so that the edge counts as watched: a vision angle of
// 90 reaches 45 + 10 = 55 to either side. The line of sight is tested last, only for spots that
// pass the sums.
bool Guard::Watches(Vec3 spot) const {
  return glm::distance(Position, spot) < VisionDistance + 0.5F &&
         Angle(Facing, spot - Position) < VisionAngle / 2 + 10 && CanSee(Position, spot);
}

std::optional<Battlefield> Battlefield::Survey() {
  const auto& level = Service<GameModel::LevelData::Level>();
  const Ref<Actor> player = level.Player();
  if (!player || player->IsDead()) return std::nullopt;

  Battlefield field{player, PositionOf(*player), WeaponRangeOf(*player), ShootsExplosives(*player)};
  for (const auto& enemy : level.Enemies()) field.Guards.push_back(Observe(enemy));
  field.Grenades = GrenadesNear(field.Position);
  for (const auto& [id, actor] : level.Actors) {
    // Goes by the effect and not by the type, so anything living that explodes on death is listed
    // as a barrel.
    if (actor && actor->EffectExists("ExplodeOnDeath") && !actor->IsDead()) {
      field.Barrels.push_back(PositionOf(*actor) * Vec3(1, 0, 1));
    }
  }
  return field;
}

Way Battlefield::WayTo(Vec3 goal) const {
  NavMeshPath path;
  NavMesh::CalculatePath(Position, goal, NavMesh::AllAreas, path);
  // When the goal cannot be reached, Arrives is false and the corners are still those that the
  // search gave, so callers must check it before they rely on the way.
  Way way{.Corners = std::move(path.Corners),
          .Arrives = path.Status == NavMeshPathStatus::PathComplete};
  for (std::size_t i = 1; i < way.Corners.size(); ++i) {
    way.Length += glm::distance(way.Corners[i - 1], way.Corners[i]);
  }
  return way;
}

// Adds up the watched length of the way from samples at most 1 apart. A leg of 2.5 gets three
// steps, and if two of them are watched, it adds about 1.67. The starting point itself is not
// sampled.
float Battlefield::Exposure(const Way& way) const {
  float exposed = 0;
  for (std::size_t i = 1; i < way.Corners.size(); ++i) {
    const float length = glm::distance(way.Corners[i - 1], way.Corners[i]);
    // The extra step keeps a leg shorter than 1 from having none, which would divide by zero.
    const int steps = 1 + static_cast<int>(length);
    for (int step = 1; step <= steps; ++step) {
      const float along = static_cast<float>(step) / steps;
      if (IsWatched(Lerp(way.Corners[i - 1], way.Corners[i], along))) exposed += length / steps;
    }
  }
  return exposed;
}

bool Battlefield::IsWatched(Vec3 spot) const {
  return std::ranges::any_of(Guards, [spot](const Guard& guard) { return guard.Watches(spot); });
}

// Takes no account of the weapon's range, unlike HasShot, and looks from where the player stood at
// the survey.
bool Battlefield::Sees(const Guard& guard) const { return CanSee(Position, guard.Position); }

bool Battlefield::HasShot(Vec3 spot, const Guard& guard) const {
  // Stays a little inside the range: with 10, the guard must be nearer than 9.5.
  return glm::distance(spot, guard.Position) < WeaponRange * 0.95F && CanSee(spot, guard.Position);
}

}  // namespace Playtest
