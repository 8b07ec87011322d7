/*
 * A lookahead limiter built on rings indexed by the running frame count `at`. For each frame it
 * notes the gain needed, takes the lowest over the window, lets the gain recover slowly, and
 * applies the mean of the recent gains to the frame that entered `lookahead` frames earlier. The
 * rings start at gain 1 and silence, so `heldSum` starts at `lookahead` and must stay the sum of
 * `held`.
 */
#include "Engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Limiter::Limiter(Settings settings, int sampleRate)
    : settings(settings),
      sampleRate(sampleRate),
      lookahead(std::max(1, static_cast<int>(std::lround(settings.lookaheadSeconds * sampleRate)))),
      recovery(1 - std::exp(-1 / (settings.releaseSeconds * static_cast<float>(sampleRate)))),
      delayed(2 * static_cast<std::size_t>(lookahead)),
      needed(static_cast<std::size_t>(lookahead) + 1, 1.F),
      held(static_cast<std::size_t>(lookahead), 1.F),
      heldSum(lookahead) {}

void Limiter::Retune(Settings newSettings) {
  if (newSettings.lookaheadSeconds != settings.lookaheadSeconds) {
    *this = Limiter(newSettings, sampleRate);
    return;
  }
  settings = newSettings;
  // After one release time the gap to full gain has shrunk to about 37 percent.
  recovery = 1 - std::exp(-1 / (settings.releaseSeconds * static_cast<float>(sampleRate)));
}

void Limiter::Process(std::span<float> stereo) {
  // One entry more than the lookahead, so a frame's need still counts in the step that lets it
  // out.
  const std::uint64_t window = needed.size();
  for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
    const float left = stereo[frame] * settings.drive;
    const float right = stereo[frame + 1] * settings.drive;
    const float loudest = std::max(std::abs(left), std::abs(right));
    // With a ceiling of 0.5, a peak of 0.8 needs a gain of 0.625.
    needed[at % window] = loudest > settings.ceiling ? settings.ceiling / loudest : 1;

    // Every frame of the lookahead must be held as low as the loudest one ahead of it needs; and
    // the mean over the lookahead reaches that low just as that frame comes out.
    const float lowest = *std::ranges::min_element(needed);
    // A fall is taken at once and smoothed by the mean; only the rise is slowed here.
    gain = std::min(lowest, gain + (1 - gain) * recovery);
    const auto slot = static_cast<std::size_t>(at % static_cast<std::uint64_t>(lookahead));
    heldSum += gain - held[slot];
    held[slot] = gain;
    const auto applied = static_cast<float>(heldSum / lookahead);

    stereo[frame] = delayed[2 * slot] * applied;
    stereo[frame + 1] = delayed[2 * slot + 1] * applied;
    delayed[2 * slot] = left;
    delayed[2 * slot + 1] = right;
    ++at;
  }
}

}  // namespace Engine
