#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Audio/Limiter.h"

namespace Engine {

class AudioDevice;

/// The sum that the speakers play, made a block at a time: the output device and the effects bus
/// are rendered into buffers of their own, the bus is held under its ceiling by its limiter and the
/// output is delayed as long as that limiter looks ahead, so that a world sound keeps time with the
/// music and the interface. The sum takes the master volume, which glides to each new value, and
/// a limiter of its own keeps it from clipping. Once made it allocates nothing, and it calls OpenAL
/// only to render. Private to this folder.
class AudioMix {
 public:
  /// Frames rendered at a time. A gain that changes, a voice's or the master volume, glides over
  /// one block: short enough not to blur a change, long enough that no start or stop clicks.
  static constexpr int BlockFrames = 256;

  /// Silence, until a device is given.
  AudioMix() = default;
  /// Without a bus the world's sounds play on the output, unheld. `limited` false leaves the sum as
  /// it is, for a measure that wants it so.
  AudioMix(AudioDevice& output, AudioDevice* bus, Limiter::Settings busSettings, int sampleRate,
           bool limited);

  /// Fills the stereo frames: left and right in turn, from -1 to 1.
  void Render(std::span<float> stereo);
  /// The blocks rendered so far.
  std::uint64_t Blocks() const { return blocks; }

  /// Takes new settings for the bus without a jump.
  void Retune(Limiter::Settings busSettings);
  /// The master volume, as a factor from 0 to 1.
  void SetGain(float amplitude) { wantedGain = amplitude; }

 private:
  void RenderBlock(std::span<float> stereo);
  /// Delays the output by the bus limiter's lookahead.
  void Align(std::span<float> stereo);
  void Glide(std::span<float> stereo);

  AudioDevice* output = nullptr;
  AudioDevice* bus = nullptr;
  std::optional<Limiter> busLimiter;
  std::optional<Limiter> sumLimiter;
  std::vector<float> busBlock;
  /// A ring of the output's last frames, as long as the bus is late.
  std::vector<float> delayed;
  std::size_t delayedAt = 0;
  /// From silence: a device that opens comes in with a glide too.
  float gain = 0;
  float wantedGain = 0;
  std::uint64_t blocks = 0;
};

}  // namespace Engine
