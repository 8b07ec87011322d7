/*
 * Makes test tones as WAV bytes and measures recordings of what the speakers played. A test holds
 * an OnDisk while the speakers open, play and close, then takes the samples from Left and passes
 * them to ToneAt or LongestGapMilliseconds. StepAtSilence expects interleaved stereo instead, so
 * the single channel from Left does not suit it.
 */
#include "Support/Speakers.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <utility>

namespace Speakers {

std::string ToneFile(const Tone& tone) {
  std::string bytes;
  // Writes the lowest byte first, as WAV requires: put(1, 4) gives the bytes 1, 0, 0, 0.
  const auto put = [&](int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const int frames = static_cast<int>(tone.seconds * static_cast<float>(tone.rate));
  bytes += "RIFFxxxxWAVEfmt ";
  // The format chunk holds some 16-bit fields, packed here in pairs: 1 | 1 << 16 is PCM with one
  // channel, and 2 | 16 << 16 is two bytes per frame with 16 bits per sample.
  for (const int word : {16, 1 | 1 << 16, tone.rate, 2 * tone.rate, 2 | 16 << 16}) put(word, 4);
  bytes += "note";
  put(1, 4);
  // The first dot is the chunk's single byte of content and the second is the padding that brings
  // the next chunk to an even offset.
  bytes += "..data";
  put(2 * frames, 4);
  for (int i = 0; i < frames; ++i) {
    const double turn = 2 * std::numbers::pi * tone.hertz * i / tone.rate + tone.phase;
    put(static_cast<int>(std::lround(tone.strength * 32767 * std::sin(turn))), 2);
  }
  return bytes;
}

// Looks for runs of at least 44 quiet frames and takes the loudest of the 8 frames on either side.
// With sound up to frame 99, quiet from 100 to 199 and sound again from 200, it checks frames 92
// to 99 and 200 to 207. Without such a run the result is 0.
float StepAtSilence(std::span<const float> stereo) {
  constexpr std::size_t Silent = Rate / 1000;
  constexpr std::size_t Near = Rate / 5000;
  constexpr float Quiet = 1e-4F;
  std::vector<float> loudness;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    loudness.push_back(std::max(std::abs(stereo[i]), std::abs(stereo[i + 1])));
  }
  const auto loudest = [&](std::size_t from, std::size_t to) {
    from = std::min(from, loudness.size());
    to = std::min(to, loudness.size());
    return from < to ? *std::max_element(loudness.begin() + static_cast<std::ptrdiff_t>(from),
                                         loudness.begin() + static_cast<std::ptrdiff_t>(to))
                     : 0.F;
  };
  float step = 0;
  std::size_t quietSince = 0;
  // Runs one past the last frame, so that a silence lasting to the end is closed and measured as
  // well.
  for (std::size_t at = 0; at <= loudness.size(); ++at) {
    if (at < loudness.size() && loudness[at] < Quiet) continue;
    if (at - quietSince >= Silent) {
      // A silence at the very start has no sound before it. The inner minimum keeps the unsigned
      // subtraction from wrapping below zero.
      if (quietSince > 0)
        step = std::max(step, loudest(quietSince - std::min(quietSince, Near), quietSince));
      step = std::max(step, loudest(at, at + Near));
    }
    quietSince = at + 1;
  }
  return step;
}

OnDisk::OnDisk(std::filesystem::path file) : file(std::move(file)) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // The parameter has been moved from, so the path has to come from the member.
  setenv("SDL_DISKAUDIOFILE", this->file.c_str(), 1);
}

OnDisk::~OnDisk() {
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

std::vector<float> OnDisk::Left() const {
  // Without a recording the result is empty rather than an error.
  if (!std::filesystem::is_regular_file(file)) return {};
  std::ifstream disk(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(disk), {}};
  // Stereo frames of 32-bit floats, as the game opens the speakers.
  std::vector<float> stereo(bytes.size() / sizeof(float));
  std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
  std::vector<float> left;
  for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

float ToneAt(std::span<const float> samples, std::size_t from, int hertz) {
  constexpr std::size_t Window = Rate / 500;
  std::complex<double> sum;
  for (std::size_t i = 0; i < Window && from + i < samples.size(); ++i) {
    sum += static_cast<double>(samples[from + i]) *
           std::polar(1.0, -2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate);
  }
  return static_cast<float>(2 * std::abs(sum) / Window);
}

// A tone that is never heard, or a recording too short to measure, also gives 0, so a caller has
// to check separately that the tone sounded.
int LongestGapMilliseconds(std::span<const float> heard, int hertz) {
  constexpr float Sounding = 0.2F;
  std::size_t at = 0;
  while (at < heard.size() && ToneAt(heard, at, hertz) < Sounding) ++at;
  int gap = 0;
  int longest = 0;
  for (at += Rate / 10; at + Rate / 5 < heard.size(); at += Rate / 1000) {
    gap = ToneAt(heard, at, hertz) < Sounding ? gap + 1 : 0;
    longest = std::max(longest, gap);
  }
  return longest;
}

}  // namespace Speakers
