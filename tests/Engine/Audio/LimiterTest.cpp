#include "Engine/Audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

constexpr int Rate = 44100;

/// Left and right in turn: a tone of 440 Hz at these amplitudes, each held for a tenth of a second.
std::vector<float> Tone(std::initializer_list<float> amplitudes) {
  std::vector<float> stereo;
  int frame = 0;
  for (const float amplitude : amplitudes) {
    for (int i = 0; i < Rate / 10; ++i, ++frame) {
      const auto sample =
          static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 440 * frame / Rate));
      stereo.insert(stereo.end(), {sample, -sample});
    }
  }
  return stereo;
}

/// The loudest sample of each tenth of a second.
std::vector<float> Peaks(const std::vector<float>& stereo) {
  std::vector<float> peaks(stereo.size() / (2 * Rate / 10));
  for (std::size_t i = 0; i < peaks.size() * 2 * Rate / 10; ++i) {
    peaks[i / (2 * Rate / 10)] = std::max(peaks[i / (2 * Rate / 10)], std::abs(stereo[i]));
  }
  return peaks;
}

TEST(LimiterTest, HoldsEveryCrackUnderTheCeilingAndLetsTheQuietPassAsTheyAre) {
  Limiter limiter({.ceiling = 0.5F, .drive = 2}, Rate);
  // Quiet, a sudden crack, quiet again long after it.
  std::vector<float> sound = Tone({0.1F, 0.1F, 0.9F, 0.9F, 0.1F, 0.1F, 0.1F, 0.1F, 0.1F, 0.1F});
  const std::vector<float> driven = [&] {
    std::vector<float> copy = sound;
    for (float& sample : copy) sample *= 2;
    return copy;
  }();
  limiter.Process(sound);

  const auto peaks = Peaks(sound);
  EXPECT_LE(std::ranges::max(peaks), 0.5F + 1e-4F) << "the first crack too";
  EXPECT_NEAR(peaks[1], 0.2F, 0.002F) << "under the ceiling, only the drive";
  EXPECT_NEAR(peaks[3], 0.5F, 0.01F);
  EXPECT_NEAR(peaks[9], 0.2F, 0.002F) << "the gain comes back";
  // Comes out as it went in, a lookahead late.
  const auto delay = static_cast<std::size_t>(2 * limiter.Delay());
  for (std::size_t i = 2000; i < 4000; ++i) EXPECT_NEAR(sound[i + delay], driven[i], 1e-5F);
}

}  // namespace
}  // namespace Engine
