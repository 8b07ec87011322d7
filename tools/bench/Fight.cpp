/*
 * Turns a level into a lasting fight. The level is entered first, as its actors are read from it;
 * then all are toughened before the player is put among them.
 */
#include "bench/Fight.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Attributes/AttributesExtensions.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Playtest;

bool IsAShortWalk(Vec3 from, Vec3 to) {
  const auto walk = WalkingDistance(from, to);
  return walk && *walk < 8;
}

/// The place between two enemies to which the most can come running.
Vec3 ThickOf(const std::vector<Ref<Actor>>& enemies) {
  std::vector<Vec3> places;
  for (const auto& one : enemies) {
    for (const auto& other : enemies) {
      // Enemies at x = 0 and x = 6 propose x = 3, moved onto the mesh if some lies within 2
      // metres.
      const auto between =
          NavMesh::SamplePosition((PositionOf(*one) + PositionOf(*other)) / 2.F, 2);
      if (one != other && between) places.push_back(*between);
    }
  }
  if (places.empty()) throw Failure("The level has too few enemies for a fight");
  // On a tie the first place found wins, so the choice follows the order of the enemies.
  return std::ranges::max(places, {}, [&](Vec3 place) {
    return std::ranges::count_if(
        enemies, [&](const auto& enemy) { return IsAShortWalk(PositionOf(*enemy), place); });
  });
}

}  // namespace

void Toughen(const Actor& actor) {
  // The 999 is added to the base of one.
  Durability_Health(actor.Attributes)->SetMultiplier("Bench", 999);
}

std::vector<Ref<Actor>> StartFight(Stage& stage, const std::string& levelId) {
  stage.Enter(levelId);
  const Ref<Actor> player = Stage::Game().Level.Player();
  const auto enemies = Stage::Game().Level.Enemies();
  for (const auto& enemy : enemies) Toughen(*enemy);
  Toughen(*player);
  player->GetTransform().SetPosition(ThickOf(enemies));
  return enemies;
}

}  // namespace Bench
