#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "playtest/GameView.h"

namespace Playtest {

/// Something worth walking to between fights.
struct Errand {
  Engine::Ref<Actor> Thing;
  /// How long a way it is worth, in metres.
  float Worth = 0;
};

/// The loot and pickups that the player has a use for, and the one shop slot to buy from next.
std::vector<Errand> FindErrands(const Actor& player);

}  // namespace Playtest
