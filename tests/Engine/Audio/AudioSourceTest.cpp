#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Data/Resources.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

/// Half a second of 400 Hz at half of full scale, with a chunk of odd length before the samples.
std::string ToneFile() {
  std::string bytes;
  const auto put = [&](int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF....WAVEfmt ";
  for (const int word : {16, 1 | 1 << 16, 8000, 16000, 2 | 16 << 16}) put(word, 4);
  bytes += "note";
  put(1, 4);
  bytes += "..data";
  put(8000, 4);
  for (int i = 0; i < 4000; ++i) {
    put(static_cast<int>(16384 * std::sin(i * std::numbers::pi / 10)), 2);
  }
  return bytes;
}

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { WriteAsset("audio/TestTone.wav", ToneFile()); }

  static AudioSource& SpawnSource() {
    return Spawn("{name: Speaker, AudioSource: {clip: TestTone}, AudioMixer: {}}")
        .RequireComponent<AudioSource>();
  }

  /// The loudest sample of a tenth of a second, once a change has taken hold.
  static float Peak() {
    Audio().Listen(0.05F);
    float peak = 0;
    for (const float sample : Audio().Listen(0.1F)) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  static AudioSystem& Audio() { return GetSystem<AudioSystem>(); }
};

TEST_F(AudioSourceTest, PlayingFollowsTheUnscaledClockWithNoDevice) {
  Time::SetScale(0);
  AudioSource& source = SpawnSource();
  source.Play();
  RunFrames(12);
  source.SetPitch(2);
  RunFrames(8);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  RunFrames(100);
  source.SetLoop(false);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(16);
  EXPECT_FALSE(source.IsPlaying());

  source.SetClip({});
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndTheMixerScaleWhatIsHeard) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource& source = SpawnSource();
  EXPECT_EQ(Peak(), 0);
  source.Play();
  source.SetLoop(true);
  const float full = Peak();
  EXPECT_GT(full, 0.2F);
  source.SetVolume(0.5F);
  EXPECT_NEAR(Peak(), full / 2, 0.01F);
  Get<AudioMixer>("Speaker").SetFloat("Volume", -20);
  EXPECT_NEAR(Peak(), full / 20, 0.002F);
  Get<AudioMixer>("Speaker").SetFloat("Volume", -80);
  EXPECT_EQ(Peak(), 0);
  Get<AudioMixer>("Speaker").SetFloat("Volume", 0);
  EXPECT_NEAR(Peak(), full / 2, 0.01F) << "it must still be looping";
  source.Object().SetActive(false);
  EXPECT_LT(Peak(), 1e-4F);
}

TEST_F(AudioSourceTest, PitchRaisesTheTone) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource& source = SpawnSource();
  source.SetPitch(1.5F);
  source.Play();
  const auto samples = Audio().Listen(0.2F);
  int cycles = 0;
  for (std::size_t i = 2; i < samples.size(); i += 2) {
    cycles += samples[i - 2] < 0.1F && samples[i] >= 0.1F;
  }
  EXPECT_NEAR(cycles, 120, 2);
}

TEST_F(AudioSourceTest, MoreSoundsThanVoicesNeitherClipNorChangeTheGame) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource* last = nullptr;
  for (int i = 0; i < 60; ++i) {
    (last = &SpawnSource())->SetLoop(true);
    last->Play();
    RunFrames(2);
  }
  EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0.5F), testing::Lt(1.001F)));
  EXPECT_TRUE(last->IsPlaying());
}

TEST_F(AudioSourceTest, EveryCopyOfAClipIsHeardForTheGameDecidesWhichToMerge) {
  ASSERT_TRUE(Audio().OpenLoopback(false));
  SpawnSource().Play();
  const float alone = Peak();
  Audio().Listen(0.5F);
  RunFrames(2);

  for (int copy = 0; copy < 3; ++copy) SpawnSource().Play();
  EXPECT_NEAR(Peak(), 3 * alone, 0.03F);
}

TEST_F(AudioSourceTest, TheBusLimiterCarriesOnThroughItsSettingsAndAMixerThatGivesNone) {
  ASSERT_TRUE(Audio().OpenLoopback(false));
  constexpr auto Settings = "{AudioMixer: {effectsDrive: 12, effectsCeiling: -12}}";
  Spawn(Settings);
  AudioSource& source = SpawnSource();
  source.Effects = true;
  source.SetLoop(true);
  source.Play();
  const float held = Peak();
  EXPECT_NEAR(held, 0.251F, 0.01F);

  Spawn("{AudioMixer: {}}");
  Spawn(Settings);
  const auto heard = Audio().Listen(0.1F);
  EXPECT_NEAR(std::ranges::max(heard), held, 0.01F);
  constexpr std::size_t Millisecond = 2 * AudioSystem::LoopbackRate / 1000;
  for (std::size_t at = 0; at + Millisecond <= heard.size(); at += Millisecond) {
    const auto slice = std::span(heard).subspan(at, Millisecond);
    const float loudest =
        std::abs(std::ranges::max(slice, {}, [](float s) { return std::abs(s); }));
    EXPECT_GT(loudest, held / 2) << "a gap at " << at / Millisecond << " ms";
  }
}

/// OpenAL reads its settings once for each process, so this runs in one of its own. A device
/// allowed only the voices leaves the bus's stream unmade.
TEST_F(AudioSourceTest, ABusThatCannotBeMadeIsToldOnceAndTheWorldPlaysUnheld) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto config = dataFolder.Path() / "openal.conf";
  std::ofstream(config) << "[general]\nsources = 48\n";
  const auto openAndPlay = [&] {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    if (!Audio().OpenLoopback()) std::_Exit(100);
    AudioSource& source = SpawnSource();
    source.Effects = true;
    source.SetLoop(true);
    source.Play();
    float peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      for (const float sample : Audio().Listen(FrameTime)) peak = std::max(peak, sample);
    }
    const bool toldOnce = warnings.size() == 1 && warnings[0].find("bus") != std::string::npos;
    std::_Exit(toldOnce && peak > 0.2F ? 0 : 101);
  };
  EXPECT_EXIT(openAndPlay(), testing::ExitedWithCode(0), "");
}

TEST_F(AudioSourceTest, EveryShippedClipIsHeard) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource& source = SpawnSource();
  for (const char* folder : {"sounds", "music"}) {
    for (const std::string& name : Resources::Names(folder)) {
      source.Stop();
      Peak();
      source.SetClip(AudioClip::Find(name));
      source.Play();
      EXPECT_GT(std::ranges::max(Audio().Listen(0.5F)), 0.005F) << name;
    }
  }
}

TEST_F(AudioSourceTest, AFileCutShortPlaysWhatThereIsAndAnotherKindIsRefused) {
  const std::string tone = ToneFile();
  WriteAsset("audio/TestShort.wav", tone.substr(0, tone.size() - 4000));
  EXPECT_FLOAT_EQ(AudioClip::Find("TestShort").Length(), 0.25F);
  WriteAsset("audio/TestHead.wav", tone.substr(0, 30));
  EXPECT_THROW(AudioClip::Find("TestHead"), DataError);
  EXPECT_THROW(Spawn("{name: Speaker, AudioSource: {clip: NoSuchSound}}"), DataError);
}

}  // namespace
