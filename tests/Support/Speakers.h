#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// What the real speakers play, heard through SDL's disk driver, which writes each block to a file
/// in real time, as a sound card would play it.
namespace Speakers {

constexpr int Rate = 44100;

/// A sine at a share of full scale, as the game's clips are: 16-bit mono.
struct Tone {
  int hertz = 500;
  float seconds = 1;
  float strength = 0.5F;
  int rate = 8000;
  /// Where in its cycle the sine starts, in radians: a quarter turn starts on its crest.
  double phase = 0;
};

/// A WAV file of the tone, with a chunk of odd length before its samples, as some tools write.
std::string ToneFile(const Tone& tone);

/// The largest sample within a fifth of a millisecond of a silence at least a millisecond long,
/// on either side of it: what a sound that starts or stops with a step reaches at once, where one
/// that glides stays near 0. Over stereo frames, left and right in turn.
float StepAtSilence(std::span<const float> stereo);

/// While it lives, the speakers that open write to the file.
class OnDisk {
 public:
  explicit OnDisk(std::filesystem::path file);
  OnDisk(const OnDisk&) = delete;
  OnDisk& operator=(const OnDisk&) = delete;
  ~OnDisk();

  /// The left channel of what they played, from -1 to 1, once they have closed.
  std::vector<float> Left() const;

 private:
  std::filesystem::path file;
};

/// How strongly a tone of that pitch sounds in the 2 ms from a frame on: its amplitude.
float ToneAt(std::span<const float> samples, std::size_t from, int hertz);

/// The longest run of milliseconds, from a looping tone's first tenth of a second until a fifth of
/// a second before the end, in which it does not sound.
int LongestGapMilliseconds(std::span<const float> heard, int hertz);

}  // namespace Speakers
