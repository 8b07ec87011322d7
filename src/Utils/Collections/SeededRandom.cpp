/*
 * Spreads one seed over a table of 55 numbers, then draws each sample as the difference of two
 * entries and writes it back over the first. The draws therefore depend on how many came before,
 * and a ranged draw uses up exactly one sample.
 */
#include "Utils/Collections/SeededRandom.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

namespace Utils::Collections {
namespace {

constexpr std::int32_t MBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSeed = 161803398;

/// Large seeds put negative numbers into the table, so the subtraction must wrap around.
std::int32_t WrappedDifference(std::int64_t left, std::int64_t right) {
  return static_cast<std::int32_t>(left - right);
}

std::int32_t LiftedAboveZero(std::int32_t value) { return value < 0 ? value + MBig : value; }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The lowest 32-bit number has no positive counterpart, so it is raised by one before `abs`. A
  // seed and its negative give the same draws.
  std::int32_t mj = MSeed - std::abs(std::max(seed, -MBig));
  std::int32_t mk = 1;
  table[Size] = mj;
  for (std::size_t i = 1; i < Size; ++i) {
    // 21 and 55 share no divisor, so `i` from 1 to 54 reaches each slot from 1 to 54 once; slot 55
    // is already set.
    const std::size_t slot = 21 * i % Size;
    table[slot] = mk;
    mk = LiftedAboveZero(WrappedDifference(mj, mk));
    mj = table[slot];
  }
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 1; i <= Size; ++i) {
      table[i] = LiftedAboveZero(WrappedDifference(table[i], table[1 + (i + 30) % Size]));
    }
  }
}

SeededRandom SeededRandom::Unseeded() {
  return SeededRandom(static_cast<std::int32_t>(std::random_device()()));
}

std::int32_t SeededRandom::Next() {
  inext = inext % Size + 1;
  inextp = inextp % Size + 1;
  const std::int32_t sample = WrappedDifference(table[inext], table[inextp]);
  // A sample equal to `MBig` would make the fraction in the ranged draw 1 and let it return `max`.
  table[inext] = LiftedAboveZero(std::min(sample, MBig - 1));
  return table[inext];
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
  if (min > max) throw std::invalid_argument("A random range must not start above its end");
  const double fraction = Next() * (1.0 / MBig);
  // Widened first, since the distance can exceed 32 bits. From 5 to 8, a fraction of 0.99 gives
  // 2.97, cut to 2, hence 7.
  const auto range = static_cast<double>(std::int64_t{max} - min);
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(fraction * range));
}

}  // namespace Utils::Collections
