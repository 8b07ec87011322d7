#pragma once

#include <cstdint>

/// The game's one stream of uniform random numbers. What only shows the game draws elsewhere, so
/// that a seed gives the same game with or without drawing. A new world seeds it with 0.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// Between the bounds, which may come in either order.
float Range(float min, float max);

/// From min up to but without max; min when the range is empty.
int Range(int min, int max);

}  // namespace Engine::Random
