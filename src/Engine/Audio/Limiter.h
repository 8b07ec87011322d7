#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Holds stereo frames under a ceiling. It looks ahead, so that even the first crack of a shot is
/// caught: the gain falls smoothly over the lookahead to what the loudest frame in it needs, and
/// rises back over the release.
class Limiter {
 public:
  struct Settings {
    /// The most that a sample may reach, from 0 to 1.
    float ceiling = 1;
    /// What the sound is multiplied by before it is held.
    float drive = 1;
    /// A crack takes about a millisecond to rise; a longer lookahead only delays the sound.
    float lookaheadSeconds = 0.002F;
    /// How long the gain takes to come most of the way back: shorter pumps, longer ducks.
    float releaseSeconds = 0.12F;
  };

  Limiter(Settings settings, int sampleRate);

  /// Takes new settings without a jump: what is held and the gain so far carry on. A change of the
  /// lookahead starts afresh.
  void Retune(Settings newSettings);

  /// Left and right in turn, in place. The sound comes out `Delay` frames late.
  void Process(std::span<float> stereo);
  int Delay() const { return lookahead; }

 private:
  Settings settings;
  int sampleRate;
  int lookahead;
  float recovery;

  /// Rings of the last `lookahead` frames: the frames themselves, and the gain each would need.
  std::vector<float> delayed;
  std::vector<float> needed;
  /// The gains held over the lookahead, whose mean is applied, and their sum.
  std::vector<float> held;
  double heldSum;
  float gain = 1;
  std::uint64_t at = 0;
};

}  // namespace Engine
