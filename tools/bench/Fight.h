#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {

/// Enters the level and sets its fight going: the player stands where the most enemies can come
/// running, and nobody falls, so that the fight stays at its height. Hits still land, flash, sound
/// and show their numbers. Returns the level's enemies.
std::vector<Engine::Ref<Playtest::Actor>> StartFight(Stage& stage, const std::string& levelId);

/// Gives the actor a thousand times its health: hits still land, but it does not fall.
void Toughen(const Playtest::Actor& actor);

}  // namespace Bench
