#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Utils::Collections {

/// Knuth's subtractive generator. One seed gives the same draws on every device, which is what
/// lets a restarted level show the same shop and the same cards.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);
  /// A generator that is seeded differently every time.
  static SeededRandom Unseeded();

  /// The next sample, from 0 to 2147483646.
  std::int32_t Next();

  /// The next integer from `min` up to but not including `max`; `min` when the two are equal.
  /// Throws std::invalid_argument when `min` is above `max`.
  std::int32_t Next(std::int32_t min, std::int32_t max);

 private:
  static constexpr std::size_t Size = 55;

  std::array<std::int32_t, Size + 1> table{};  ///< Counted from 1.
  std::size_t inext = 0;
  std::size_t inextp = 21;
};

/// `seed + offset`, wrapping around: a session's seed can be any 32-bit number.
constexpr std::int32_t OffsetSeed(std::int32_t seed, std::int64_t offset) {
  return static_cast<std::int32_t>(seed + offset);
}

}  // namespace Utils::Collections
