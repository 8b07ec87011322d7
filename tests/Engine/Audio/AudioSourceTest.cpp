/*
 * Checks audio sources in two ways: by the game's clock, where RunFrames decides when a clip has
 * ended, and by ear, where a loopback device is opened and Listen returns the mixed samples, left
 * and right in turn. The two advance separately: Listen moves the sound on but not the game's
 * frames. Tests that listen therefore open the loopback first, and loop a clip that must outlast
 * several readings.
 */
#include "Engine/Audio/AudioSource.h"

#include <fmt/format.h>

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
#include "Support/Speakers.h"

using namespace Engine;

namespace {

/// Half a second of 400 Hz at half of full scale.
std::string ToneFile() { return Speakers::ToneFile({.hertz = 400, .seconds = 0.5F}); }

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { WriteAsset("audio/TestTone.wav", ToneFile()); }

  static AudioSource& SpawnSource() {
    return Spawn("{name: Speaker, AudioSource: {clip: TestTone}, AudioMixer: {}}")
        .RequireComponent<AudioSource>();
  }

  /// The loudest sample of a tenth of a second, once a change has taken hold.
  static float Peak() {
    // Dropped, so that a glide from the old level is not measured. A call thus uses up 0.15 s of
    // sound.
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
  // 12 frames play 0.2 s of the clip and 8 at double pitch another 0.27 s, so 0.47 of 0.5 s; two
  // more frames pass the end.
  source.SetPitch(2);
  RunFrames(8);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  // Looping does not revive a source that has already ended.
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  RunFrames(100);
  source.SetLoop(false);
  // 100 frames at pitch 2 are 3.33 s of sound, so 0.17 s of the current pass remain. Turning the
  // loop off lets that pass finish, within 16 frames.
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
  // The clip lasts 0.5 s and each Peak takes 0.15 s, so without the loop it would run out during
  // the fourth reading.
  source.SetLoop(true);
  const float full = Peak();
  EXPECT_GT(full, 0.2F);
  source.SetVolume(0.5F);
  EXPECT_NEAR(Peak(), full / 2, 0.01F);
  Get<AudioMixer>("Speaker").SetFloat("Volume", -20);
  // -20 dB is a tenth, on top of the source's own half: a twentieth.
  EXPECT_NEAR(Peak(), full / 20, 0.002F);
  Get<AudioMixer>("Speaker").SetFloat("Volume", -80);
  EXPECT_EQ(Peak(), 0);
  Get<AudioMixer>("Speaker").SetFloat("Volume", 0);
  EXPECT_NEAR(Peak(), full / 2, 0.01F) << "it must still be looping";
  source.Object().SetActive(false);
  EXPECT_LT(Peak(), 1e-4F);
}

/// Nothing comes in from silence or goes into it with a step: each case starts and ends in
/// silence, on clips that begin on their crest. A shot still starts on its first sample.
TEST_F(AudioSourceTest, StartsStopsAndTheMasterVolumeGlideAndAShotKeepsItsCrack) {
  const auto crest = [](float seconds) {
    return Speakers::ToneFile({.hertz = 400, .seconds = seconds, .phase = std::numbers::pi / 2});
  };
  WriteAsset("audio/Crest.wav", crest(0.5F));
  WriteAsset("audio/Track.wav", crest(4));
  ASSERT_TRUE(Audio().OpenLoopback(false));
  auto& mixer = Spawn("{AudioMixer: {}}").RequireComponent<AudioMixer>();
  const auto source = [](const char* clip, bool loop) -> AudioSource& {
    return Spawn(fmt::format("{{AudioSource: {{clip: {}, loop: {}}}}}", clip, loop))
        .RequireComponent<AudioSource>();
  };
  std::vector<float> heard;
  const auto hear = [&](float seconds) {
    const auto more = Audio().Listen(seconds);
    heard.insert(heard.end(), more.begin(), more.end());
  };
  // Records silence, the sound and silence again in one piece, so that both edges lie within what
  // StepAtSilence examines.
  const auto around = [&](const auto& start, const auto& stop) {
    heard.clear();
    hear(0.05F);
    start();
    hear(0.1F);
    stop();
    hear(0.05F);
    return Speakers::StepAtSilence(heard);
  };

  AudioSource& loop = source("Crest", true);
  AudioSource& track = source("Track", false);
  EXPECT_LT(around([&] { loop.Play(); }, [&] { loop.Stop(); }), 0.01F) << "a loop";
  EXPECT_LT(around([&] { track.Play(); }, [&] { track.Stop(); }), 0.01F) << "a track";
  EXPECT_LT(around([&] { track.Play(); }, [&] { track.Object().SetActive(false); }), 0.01F)
      << "a track whose object goes";
  loop.Play();
  EXPECT_LT(around([&] { mixer.SetFloat("Volume", 0); }, [&] { mixer.SetFloat("Volume", -80); }),
            0.01F)
      << "the master volume";
  // The case before left the mixer at -80 and the loop running; the shot has to be heard, and
  // alone.
  mixer.SetFloat("Volume", 0);
  loop.Stop();

  AudioSource& shot = source("Crest", false);
  shot.Effects = true;
  // A mono clip of 0.5 reaches 0.35 on each side: most of it is there at once.
  EXPECT_GT(around([&] { shot.Play(); }, [] {}), 0.25F) << "a shot's crack";
}

TEST_F(AudioSourceTest, PitchRaisesTheTone) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource& source = SpawnSource();
  source.SetPitch(1.5F);
  source.Play();
  const auto samples = Audio().Listen(0.2F);
  int cycles = 0;
  // Steps by two to stay on the left channel, and counts each rise through 0.1 as one cycle: 400
  // Hz * 1.5 * 0.2 s = 120. At this pitch the clip lasts 0.33 s, so it does not end while being
  // counted.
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
  // Sixty sounds at 0.35 a side could add up to far more than full scale.
  EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0.5F), testing::Lt(1.001F)));
  EXPECT_TRUE(last->IsPlaying());
}

TEST_F(AudioSourceTest, EveryCopyOfAClipIsHeardForTheGameDecidesWhichToMerge) {
  ASSERT_TRUE(Audio().OpenLoopback(false));
  SpawnSource().Play();
  const float alone = Peak();
  // Together with Peak's 0.15 s this outlasts the clip, so nothing of the first copy is left to
  // add to the next three.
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
  // The ceiling of -12 dB is 0.251. The drive of 12 dB lifts the tone's 0.35 to about 1.4, so the
  // limiter is surely at work.
  EXPECT_NEAR(held, 0.251F, 0.01F);

  Spawn("{AudioMixer: {}}");
  Spawn(Settings);
  const auto heard = Audio().Listen(0.1F);
  EXPECT_NEAR(std::ranges::max(heard), held, 0.01F);
  constexpr std::size_t Millisecond = 2 * AudioSystem::LoopbackRate / 1000;
  // A millisecond of a 400 Hz tone holds a sample near its crest wherever it is cut: even centred
  // on a zero crossing it reaches 95% of the peak. A slice under half is therefore a gap, not the
  // wave's own dip.
  for (std::size_t at = 0; at + Millisecond <= heard.size(); at += Millisecond) {
    const auto slice = std::span(heard).subspan(at, Millisecond);
    const float loudest =
        std::abs(std::ranges::max(slice, {}, [](float s) { return std::abs(s); }));
    EXPECT_GT(loudest, held / 2) << "a gap at " << at / Millisecond << " ms";
  }
}

/// OpenAL reads its settings once for each process, so this runs in one of its own. A device
/// allowed fewer sources than it has voices plays on those that it has.
TEST_F(AudioSourceTest, VoicesThatCannotBeMadeAreToldOnceForEachDeviceAndTheRestPlay) {
  // The threadsafe style starts the test afresh in a new process, where OpenAL has not yet read
  // its settings. The file and the variable must both be in place before the device opens.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto config = dataFolder.Path() / "openal.conf";
  std::ofstream(config) << "[general]\nsources = 40\n";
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
    // Two warnings in all, both about voices, after 120 frames: a warning repeated with each frame
    // or sound would push the count up. Exit code 100 means no device, 101 wrong warnings or too
    // little sound.
    const bool toldOnceEach = warnings.size() == 2 && std::ranges::all_of(warnings, [](auto& line) {
                                return line.find("voices") != std::string::npos;
                              });
    std::_Exit(toldOnceEach && peak > 0.2F ? 0 : 101);
  };
  EXPECT_EXIT(openAndPlay(), testing::ExitedWithCode(0), "");
}

TEST_F(AudioSourceTest, EveryShippedClipIsHeard) {
  ASSERT_TRUE(Audio().OpenLoopback());
  AudioSource& source = SpawnSource();
  for (const char* folder : {"sounds", "music"}) {
    for (const std::string& name : Resources::Names(folder)) {
      source.Stop();
      // Called only to run the sound on, so that the tail of the clip before is not taken for this
      // one.
      Peak();
      source.SetClip(AudioClip::Find(name));
      source.Play();
      EXPECT_GT(std::ranges::max(Audio().Listen(0.5F)), 0.005F) << name;
    }
  }
}

TEST_F(AudioSourceTest, AFileCutShortPlaysWhatThereIsAndAnotherKindIsRefused) {
  const std::string tone = ToneFile();
  // The 4000 bytes cut off are half of the samples, and the length follows what is left, not what
  // the header states. The 30 bytes kept below end within the header, which leaves nothing to
  // play.
  WriteAsset("audio/TestShort.wav", tone.substr(0, tone.size() - 4000));
  EXPECT_FLOAT_EQ(AudioClip::Find("TestShort").Length(), 0.25F);
  WriteAsset("audio/TestHead.wav", tone.substr(0, 30));
  EXPECT_THROW(AudioClip::Find("TestHead"), DataError);
  EXPECT_THROW(Spawn("{name: Speaker, AudioSource: {clip: NoSuchSound}}"), DataError);
}

}  // namespace
