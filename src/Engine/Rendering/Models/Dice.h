#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

/// Chance for what only shows. The same seed always gives the same throws, and seeds that are
/// neighbours give unrelated ones, so that a thing's own number can serve as its seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state(Scramble(seed)) {}
  /// One seed for each place, to the nearest millimetre.
  explicit Dice(Vec3 place) : state(0) {
    for (int axis = 0; axis < 3; ++axis) {
      state = Scramble(state + 1 + static_cast<std::uint32_t>(RoundToInt(place[axis] * 1000)));
    }
  }

  /// From 0 up to but without 1.
  float Next() { return static_cast<float>(Scramble(state += 0x9E3779B9) >> 8) / (1 << 24); }
  float Between(Vec2 range) { return range.x + (range.y - range.x) * Next(); }
  float Signed() { return Between({-1, 1}); }
  /// Each axis from -1 to 1.
  Vec3 InCube() { return {Signed(), Signed(), Signed()}; }

 private:
  static std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return bits ^ bits >> 16;
  }

  std::uint32_t state;
};

}  // namespace Engine
