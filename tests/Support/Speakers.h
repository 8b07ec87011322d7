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

/// A WAV file of a sine, 8000 frames a second, at a share of full scale.
std::string ToneFile(int hertz, float seconds, float strength = 0.5F);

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
