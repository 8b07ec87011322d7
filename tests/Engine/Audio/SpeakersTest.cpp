#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

constexpr int Rate = 44100;

/// Seconds of a sine at half of full scale, 8000 frames a second.
std::string ToneFile(int hertz, float seconds) {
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
    put(static_cast<int>(16384 * std::sin(2 * std::numbers::pi * hertz * i / 8000)), 2);
  }
  return bytes;
}

/// The left channel of what SDL's disk driver wrote: stereo frames of 32-bit floats.
std::vector<float> ReadDisk(const std::filesystem::path& file) {
  std::ifstream disk(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(disk), {}};
  std::vector<float> stereo(bytes.size() / sizeof(float));
  std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
  std::vector<float> left;
  for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

/// How strongly a tone of that pitch sounds in the 2 ms from a frame on: its amplitude.
float ToneAt(std::span<const float> samples, std::size_t from, int hertz) {
  constexpr std::size_t Window = Rate / 500;
  std::complex<double> sum;
  for (std::size_t i = 0; i < Window && from + i < samples.size(); ++i) {
    sum += static_cast<double>(samples[from + i]) *
           std::polar(1.0, -2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate);
  }
  return static_cast<float>(2 * std::abs(sum) / Window);
}

class SpeakersTest : public EngineTest {
 protected:
  SpeakersTest() {
    WriteAsset("audio/Interface.wav", ToneFile(500, 4));
    WriteAsset("audio/World.wav", ToneFile(2500, 4));
  }

  AudioSource& SpawnSource(const char* clip, bool effects) {
    auto& source = Spawn(fmt::format("{{AudioSource: {{clip: {}, effects: {}}}}}", clip, effects))
                       .RequireComponent<AudioSource>();
    return source;
  }

  ~SpeakersTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  /// Opens the speakers, which write what they play to a file in real time, as a sound card would
  /// play it; runs `play` and then reads what they played.
  template <class Play>
  void Hear(Play play) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ASSERT_TRUE(GetSystem<AudioSystem>().OpenDevice());
    play();
    world.reset();
    if (std::filesystem::is_regular_file(output)) heard = ReadDisk(output);
  }

  /// Runs frames at 60 a second, in real time.
  void RunFrames(int count, std::chrono::milliseconds each = std::chrono::milliseconds(16)) {
    for (int frame = 0; frame < count; ++frame) {
      EngineTest::RunFrames(1);
      std::this_thread::sleep_for(each);
    }
  }

  /// The frames mixed while that many frames ran.
  std::uint64_t MixedIn(int frames) {
    const auto before = GetSystem<AudioSystem>().MixStatistics().Frames;
    RunFrames(frames);
    return GetSystem<AudioSystem>().MixStatistics().Frames - before;
  }

  std::filesystem::path output = dataFolder.Path() / "speakers.raw";
  std::vector<float> heard;
};

/// The longest run of milliseconds, from the tone's first tenth of a second to its end, in which
/// a looping tone does not sound.
int LongestGapMilliseconds(std::span<const float> heard, int hertz) {
  std::size_t at = 0;
  while (at < heard.size() && ToneAt(heard, at, hertz) < 0.2F) ++at;
  int gap = 0;
  int longest = 0;
  for (at += Rate / 10; at + Rate / 5 < heard.size(); at += Rate / 1000) {
    gap = ToneAt(heard, at, hertz) < 0.2F ? gap + 1 : 0;
    longest = std::max(longest, gap);
  }
  return longest;
}

/// A frame that takes long, as the first drawing of a big screen or a level's load does, leaves
/// the world's sounds playing on the audio side.
TEST_F(SpeakersTest, NoStallOfTheFrameLoopCutsAWorldSound) {
  Hear([&] {
    AudioSource& source = SpawnSource("World", true);
    source.SetLoop(true);
    source.Play();
    for (const int stall : {60, 100, 150}) {
      RunFrames(20);
      RunFrames(1, std::chrono::milliseconds(stall));
    }
    RunFrames(20);
  });
  EXPECT_GT(heard.size(), Rate);
  EXPECT_EQ(LongestGapMilliseconds(heard, 2500), 0);
}

/// A world sound and an interface sound started in the same frame reach the speakers together.
TEST_F(SpeakersTest, AWorldSoundKeepsTimeWithTheInterface) {
  constexpr int Rounds = 5;
  Hear([&] {
    AudioSource& world = SpawnSource("World", true);
    AudioSource& interface = SpawnSource("Interface", false);
    RunFrames(10);
    for (int round = 0; round < Rounds; ++round) {
      interface.Play();
      world.Play();
      RunFrames(20);
      interface.Stop();
      world.Stop();
      RunFrames(20);
    }
  });
  // The onset of a tone: where it next rises to half of its full strength.
  const auto onset = [&](std::size_t from, int hertz) {
    while (from < heard.size() && ToneAt(heard, from, hertz) >= 0.15F) ++from;
    while (from < heard.size() && ToneAt(heard, from, hertz) < 0.15F) ++from;
    return from;
  };
  std::size_t at = 0;
  for (int round = 0; round < Rounds; ++round, at += Rate / 5) {
    at = onset(at, 500);
    const std::size_t worldAt = onset(at - Rate / 20, 2500);
    ASSERT_LT(worldAt, heard.size()) << "round " << round;
    const float lag = 1000.F * (static_cast<float>(worldAt) - static_cast<float>(at)) / Rate;
    EXPECT_LE(std::abs(lag), 10) << "round " << round;
    RecordProperty(fmt::format("lag{}", round), fmt::format("{:.1f} ms", lag));
  }
}

TEST_F(SpeakersTest, NoDeviceMeansOneWarningAndSilence) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(GetSystem<AudioSystem>().OpenDevice());
  EXPECT_EQ(warnings.size(), 1);
  EXPECT_EQ(GetSystem<AudioSystem>().Device(), nullptr);
}

/// While the game is in the background the speakers mix nothing.
TEST_F(SpeakersTest, InTheBackgroundNothingIsMixed) {
  Hear([&] {
    SpawnSource("World", true).Play();
    EXPECT_GT(MixedIn(10), 0);
    Application::Get().PauseChanged.Raise(true);
    MixedIn(1);
    EXPECT_EQ(MixedIn(10), 0);
    Application::Get().PauseChanged.Raise(false);
    EXPECT_GT(MixedIn(10), 0);
  });
  EXPECT_THAT(warnings, testing::IsEmpty());
}

/// A disk that is full is a sound card that has been pulled out.
TEST_F(SpeakersTest, ALostDeviceLeavesOneWarningAndNoMoreMixing) {
  output = "/dev/full";
  Hear([&] {
    SpawnSource("World", true).Play();
    RunFrames(10);
    EXPECT_EQ(GetSystem<AudioSystem>().Device(), nullptr);
    EXPECT_EQ(MixedIn(10), 0);
    SpawnSource("World", true).Play();
  });
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("lost")));
}

}  // namespace
