#include "Engine/Core/Random.h"

#include <random>

namespace Engine::Random {

namespace {
// The standard fixes what this generator yields, but not what its distributions make of it.
std::mt19937_64 generator;
}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

float Range(float min, float max) {
  const float fraction = static_cast<float>(generator() >> 40) / (1 << 24);
  return min + (max - min) * fraction;
}

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

}  // namespace Engine::Random
