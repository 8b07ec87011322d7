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

std::string ToneFile(int hertz, float seconds, float strength) {
  std::string bytes;
  const auto put = [&](int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  const int frames = static_cast<int>(seconds * 8000);
  bytes += "RIFFxxxxWAVEfmt ";
  for (const int word : {16, 1 | 1 << 16, 8000, 16000, 2 | 16 << 16}) put(word, 4);
  bytes += "data";
  put(2 * frames, 4);
  for (int i = 0; i < frames; ++i) {
    put(static_cast<int>(strength * 32767 * std::sin(2 * std::numbers::pi * hertz * i / 8000)), 2);
  }
  return bytes;
}

OnDisk::OnDisk(std::filesystem::path file) : file(std::move(file)) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", this->file.c_str(), 1);
}

OnDisk::~OnDisk() {
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

std::vector<float> OnDisk::Left() const {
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
