#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <thread>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"
#include "Support/Speakers.h"

using namespace Engine;

namespace {

using Speakers::Rate;
using Speakers::ToneAt;

class SpeakersTest : public EngineTest {
 protected:
  SpeakersTest() {
    WriteAsset("audio/Interface.wav", Speakers::ToneFile({.hertz = 500, .seconds = 4}));
    WriteAsset("audio/World.wav", Speakers::ToneFile({.hertz = 2500, .seconds = 4}));
  }

  AudioSource& SpawnSource(const char* clip, bool effects) {
    auto& source = Spawn(fmt::format("{{AudioSource: {{clip: {}, effects: {}}}}}", clip, effects))
                       .RequireComponent<AudioSource>();
    return source;
  }

  /// Opens the speakers; runs `play` and then reads what they played.
  template <class Play>
  void Hear(Play play) {
    const Speakers::OnDisk disk(output);
    ASSERT_TRUE(GetSystem<AudioSystem>().OpenDevice());
    play();
    world.reset();
    heard = disk.Left();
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
  EXPECT_EQ(Speakers::LongestGapMilliseconds(heard, 2500), 0);
}

/// A world sound and an interface sound started in the same frame reach the speakers together:
/// within 3 ms, which a bus that ran a block of 256 frames ahead or behind would miss.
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
    EXPECT_LE(std::abs(lag), 3) << "round " << round;
    RecordProperty(fmt::format("lag{}", round), fmt::format("{:.1f} ms", lag));
  }
}

TEST_F(SpeakersTest, NoDeviceMeansOneWarningAndSilence) {
  // A driver of that name does not exist.
  const Speakers::OnDisk unset(output);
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
