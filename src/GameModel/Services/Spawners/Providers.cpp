#include "GameModel/Services/Spawners/Providers.h"

#include <algorithm>

namespace GameModel::Services::Spawners {

void ActorProvider::Return(Actors::Actor& actor) {
  // It must not be handed out again while its effects are still taking their leave.
  if (!IsTaken(actor) || std::ranges::count(returning, &actor) > 0) return;
  returning.push_back(&actor);
  actor.Dispose();
  returning.pop_back();
  PoolSpawner::Return(actor);
}

}  // namespace GameModel::Services::Spawners
