/*
 * Picks the living enemies out of the level's actors, with one test shared by the listing and the
 * all-dead check.
 */
#include "GameModel/LevelData/Level.h"

#include <algorithm>

#include "GameModel/Actors/Affiliation.h"

namespace GameModel::LevelData {

namespace {

bool IsLivingEnemy(const Level::ActorRef& actor) {
  // The reference is tested first, as the later checks dereference it.
  return actor && !actor->IsDead() && Actors::Affiliation::Of(*actor) == Actors::Affiliation::Enemy;
}

}  // namespace

std::vector<Level::ActorRef> Level::Enemies() const {
  std::vector<ActorRef> enemies;
  GetEnemies(enemies);
  return enemies;
}

void Level::GetEnemies(std::vector<ActorRef>& enemies) const {
  // Clearing keeps the vector's capacity, so a reused list seldom allocates.
  enemies.clear();
  for (const auto& [id, actor] : Actors) {
    if (IsLivingEnemy(actor)) enemies.push_back(actor);
  }
}

bool Level::IsAllEnemiesDead() const {
  return std::ranges::none_of(Actors,
                              [](const auto& entry) { return IsLivingEnemy(entry.second); });
}

}  // namespace GameModel::LevelData
