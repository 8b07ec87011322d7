#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Support/GameTest.h"
#include "Support/Speakers.h"

namespace {

using namespace Engine;

/// Left and right in turn, as the loopback device gives them.
using Samples = std::vector<float>;

/// One second-order section of a filter.
class Biquad {
 public:
  Biquad(std::array<double, 3> b, std::array<double, 2> a) : b(b), a(a) {}

  double operator()(double x) {
    const double y = b[0] * x + z[0];
    z[0] = b[1] * x - a[0] * y + z[1];
    z[1] = b[2] * x - a[1] * y;
    return y;
  }

 private:
  std::array<double, 3> b;
  std::array<double, 2> a;
  std::array<double, 2> z{};
};

/// How a loudness meter hears: a shelf that lifts the highs by 4 dB, and a cut of the deepest lows.
std::array<Biquad, 2> KWeighting() {
  constexpr double Rate = AudioSystem::LoopbackRate;
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / Rate);
  const double q = 0.7071752369554196;
  const double high = std::pow(10, 3.999843853973347 / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  const Biquad shelf({(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0,
                      (high - band * k / q + k * k) / a0},
                     {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0});
  const double c = std::tan(std::numbers::pi * 38.13547087602444 / Rate);
  const double r = 0.5003270373238773;
  const double c0 = 1 + c / r + c * c;
  const Biquad lows({1, -2, 1}, {2 * (c * c - 1) / c0, (1 - c / r + c * c) / c0});
  return {shelf, lows};
}

double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

struct Loudness {
  /// Integrated, as meters give it: over blocks of 400 ms that overlap by three quarters, leaving
  /// out the silent ones and those 10 LU under the rest.
  float Lufs = 0;
  /// The momentary loudness of the loudest block.
  float Loudest = 0;
  float TruePeak = 0;
};

Loudness MeasureLoudness(const Samples& stereo) {
  constexpr std::size_t Step = AudioSystem::LoopbackRate / 10;
  std::array<std::array<Biquad, 2>, 2> weighting{KWeighting(), KWeighting()};
  std::vector<double> steps(stereo.size() / 2 / Step);
  for (std::size_t frame = 0; frame < steps.size() * Step; ++frame) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
      double heard = stereo[2 * frame + channel];
      for (Biquad& filter : weighting[channel]) heard = filter(heard);
      steps[frame / Step] += heard * heard / Step;
    }
  }
  std::vector<double> blocks;
  for (std::size_t last = 3; last < steps.size(); ++last) {
    blocks.push_back((steps[last - 3] + steps[last - 2] + steps[last - 1] + steps[last]) / 4);
  }
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (Lufs(block) > gate) sum += block, ++count;
    }
    return count > 0 ? sum / count : 0;
  };
  constexpr double Silence = -70;
  return {static_cast<float>(Lufs(meanAbove(std::max(Silence, Lufs(meanAbove(Silence)) - 10)))),
          static_cast<float>(Lufs(blocks.empty() ? 0 : std::ranges::max(blocks)))};
}

/// The highest level in dBFS that the wave reaches, between its samples too: each gap is looked
/// into at three points, by a windowed sinc of twelve taps.
float TruePeak(const Samples& stereo) {
  constexpr int Taps = 12;
  constexpr int Between = 3;
  std::array<std::array<float, Taps>, Between> weights{};
  for (int point = 0; point < Between; ++point) {
    for (int tap = 0; tap < Taps; ++tap) {
      const double t = (point + 1) / (Between + 1.0) - (tap - Taps / 2 + 1);
      const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      weights[point][tap] = static_cast<float>(sinc * (1 + std::cos(std::numbers::pi * t / 6)) / 2);
    }
  }
  const std::ptrdiff_t frames = std::ssize(stereo) / 2;
  float peak = 0;
  for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < 2; ++channel) {
      peak = std::max(peak, std::abs(stereo[2 * frame + channel]));
      if (frame < Taps / 2 - 1 || frame + Taps / 2 >= frames) continue;
      for (const auto& weight : weights) {
        float value = 0;
        for (int tap = 0; tap < Taps; ++tap) {
          value += weight[tap] * stereo[2 * (frame + tap - Taps / 2 + 1) + channel];
        }
        peak = std::max(peak, std::abs(value));
      }
    }
  }
  return 20 * std::log10(peak);
}

/// Guards with every kind of gun, who see the hero from the start.
const char* const Crossfire = R"(
base: JungleLevel
plan: |
  #########
  #.a.b.c.#
  #.......#
  #..d.e..#
  #.......#
  #.......#
  #...P...#
  #########
objects:
  - {template: Sentry, with: {guard: AssaultGunner, id: 1, post: $a, facing: 160, then: 160}}
  - {template: Sentry, with: {guard: PistolGunner, id: 2, post: $b, facing: 180, then: 180}}
  - {template: Sentry, with: {guard: Minigunner, id: 3, post: $c, facing: 200, then: 200}}
  - {template: Sentry, with: {guard: Shotgunner, id: 4, post: $d, facing: 170, then: 170}}
  - {template: Sentry, with: {guard: Turret, id: 5, post: $e, facing: 190, then: 190}}
)";

/// Four barrels two metres apart, and five in a row: each row goes off in one frame. A guard out
/// of the way, shut in, keeps the level from being won.
const char* const BarrelYard = R"(
base: JungleLevel
plan: |
  ###########
  #.........#
  #.O.O.O.O.#
  #.........#
  #.........#
  #.........#
  #.........#
  #.........#
  #.........#
  #..OOOOO..#
  #.........#
  #.........#
  #.........#
  #.........#
  #....P....#
  ###########
  #...#######
  #.a.#######
  #...#######
  ###########
objects:
  - {template: Sentry, with: {id: 1, post: $a, facing: 0, then: 10}}
)";

class SoundMixTest : public GameTest {
 protected:
  /// Boots to the main screen, hearing what the speakers play before their limiter.
  void LaunchListening() {
    Boot();
    ASSERT_TRUE(GetSystem<AudioSystem>().OpenLoopback(false));
    driver->Until("MainScreen", 5);
  }

  /// Runs the game for that long, or until that popup is on top, and adds what comes out of the
  /// speakers to `heard`.
  void Hear(float seconds, std::string_view popup = {}) {
    constexpr float Slice = 1.F / Playtest::Driver::FrameRate;
    for (int frame = 0; frame < static_cast<int>(seconds / Slice); ++frame) {
      if (!popup.empty() && Playtest::TopPopup() == popup) return;
      driver->RunFrame();
      const Samples slice = GetSystem<AudioSystem>().Listen(Slice);
      heard.insert(heard.end(), slice.begin(), slice.end());
    }
    if (!popup.empty()) ADD_FAILURE() << "no " << popup;
  }

  /// Runs the game, and measures what comes out of the speakers.
  Loudness Listen(float seconds) {
    heard.clear();
    Hear(seconds);
    Loudness loudness = MeasureLoudness(heard);
    loudness.TruePeak = TruePeak(heard);
    return loudness;
  }

  static std::vector<Ref<Playtest::Actor>> StandingBarrels() {
    std::vector<Ref<Playtest::Actor>> barrels;
    for (const auto& [id, actor] : Data().Level.Actors) {
      if (actor && actor->ActorTypeId() == "ExplosiveBarrel" && !actor->IsDead()) {
        barrels.push_back(actor);
      }
    }
    return barrels;
  }

  Samples heard;
};

TEST_F(SoundMixTest, ALevelPlaysAboutAsLoudAsTheMainScreen) {
  UseLevels({TestLevels::LoneGuard});
  LaunchListening();
  const Loudness menu = Listen(5);
  EXPECT_NEAR(menu.Lufs, -16, 2) << "a phone game's loudness";

  TapFor("PlayButton", "none");
  const Loudness calm = Listen(5);
  EXPECT_GT(calm.Lufs, -21);
  EXPECT_NEAR(calm.Lufs, menu.Lufs, 4) << "entering a level must not drop or jump";
  RecordProperty("menu", fmt::format("{:.2f} LUFS", menu.Lufs));
  RecordProperty("calm", fmt::format("{:.2f} LUFS", calm.Lufs));
}

TEST_F(SoundMixTest, TheFirefightIsTheLoudestAndKeepsItsHeadroom) {
  UseLevels({Crossfire});
  LaunchListening();
  using namespace GameModel::Services::SoundEffects;
  Playtest::Service<AudioPlayer>().PlayLoop(MusicType::Combat1);
  const Loudness combatMusic = Listen(4);

  TapFor("PlayButton", "none");
  // The hero stands the fire, so that it goes on.
  GameModel::Attributes::Durability_Health(PlayerActor().Attributes)->SetMultiplier("Test", 999);
  const Loudness fight = Listen(4);
  EXPECT_GT(fight.Lufs, combatMusic.Lufs + 4) << "the shots must stand over the music";
  EXPECT_LE(fight.TruePeak, -1) << "less than 1 dB of headroom";
  RecordProperty("overTheMusic", fmt::format("{:.2f} LU", fight.Lufs - combatMusic.Lufs));
  RecordProperty("truePeak", fmt::format("{:.2f} dBTP", fight.TruePeak));
}

TEST_F(SoundMixTest, ARowOfBarrelsGoingOffTogetherStandsOverTheMusicAndKeepsTheHeadroom) {
  UseLevels({BarrelYard});
  LaunchListening();
  TapFor("PlayButton", "none");
  const Loudness music = Listen(3);
  for (const int row : {4, 5}) {
    SCOPED_TRACE(fmt::format("a row of {}", row));
    const auto standing = StandingBarrels();
    ASSERT_FALSE(standing.empty());
    // The top row first, from its left end.
    const auto first = std::ranges::max(standing, {}, [](const auto& barrel) {
      const Vec3 at = Playtest::PositionOf(*barrel);
      return at.z - at.x / 100;
    });
    constexpr float Lethal = 1e6F;
    first->ApplyEffect("Damage",
                       Runtime::Behaviours::MakeDamagePacket(Data().Configs, Lethal, Lethal));
    EXPECT_EQ(std::ssize(standing) - std::ssize(StandingBarrels()), row) << "one chain, at once";
    const Loudness blast = Listen(3);
    EXPECT_GT(blast.Loudest, music.Loudest + 6) << "a blast must stand over the music";
    EXPECT_LE(blast.TruePeak, -1);
    RecordProperty(fmt::format("row{}OverTheMusic", row),
                   fmt::format("{:.2f} LU", blast.Loudest - music.Loudest));
    RecordProperty(fmt::format("row{}TruePeak", row), fmt::format("{:.2f} dBTP", blast.TruePeak));
  }
}

/// A session as a player has it, through the speakers' limiter: from the main screen into a level,
/// a win whose jingle ends and the next level, the sound muted and back, a win left at once, and
/// Home. Whatever comes in from silence, or goes into it, glides. The interface's clicks and the
/// coin start on their first sample, as a shot does, by design: they are silent here, so that what
/// is heard is the music and what the game does to it.
TEST_F(SoundMixTest, NothingStartsFromSilenceOrStopsIntoItWithAStep) {
  for (const char* crack : {"Click", "Select", "Coin"}) {
    WriteAsset(fmt::format("audio/{}.wav", crack), Speakers::ToneFile({.strength = 0}));
  }
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard, TestLevels::LoneGuard});
  Boot();
  ASSERT_TRUE(GetSystem<AudioSystem>().OpenLoopback());
  // Past the first lessons, which would hold the level.
  Data().Player.MaxLevel = 3;
  const auto win = [] {
    const auto guard = Data().Level.Enemies().front();
    const auto health = GameModel::Attributes::Durability_Health(guard->Attributes);
    health->AddReduction("Test", health->Value());
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string_view until;
    float then;
  };
  const std::initializer_list<Step> session{
      {"the main screen", [] {}, "MainScreen", 2},
      {"a level", [&] { driver->Tap("PlayButton"); }, "none", 2},
      {"a win", win, "WinScreen", 10},
      {"the next level", [&] { driver->Tap("ContinueButton"); }, "none", 2},
      {"a mute", [&] { driver->Tap("SettingsButton"), driver->Tap("SoundButton"); }, "", 1},
      {"the sound back", [&] { driver->Tap("SoundButton"), driver->Tap("SettingsButton"); }, "", 1},
      {"another win", win, "WinScreen", 1},
      {"the win left at once", [&] { driver->Tap("ContinueButton"); }, "none", 2},
      {"Home", [&] { driver->Tap("SettingsButton"), driver->Tap("HomeButton"); }, "MainScreen", 2}};
  for (const Step& step : session) {
    // With what came just before: a sound that the step stops ended there.
    const std::size_t from = heard.size() - std::min<std::size_t>(heard.size(), 8820);
    step.act();
    if (!step.until.empty()) Hear(30, step.until);
    Hear(step.then);
    const float edge = Speakers::StepAtSilence(std::span(heard).subspan(from));
    EXPECT_LT(edge, 0.01F) << step.what;
    RecordProperty(step.what, fmt::format("{:.4f}", edge));
  }
}

TEST_F(SoundMixTest, TheLoopsRingOnAcrossTheirSeam) {
  Boot();
  for (const char* name : {"Menu", "Combat1"}) {
    SCOPED_TRACE(name);
    const AudioClip clip = AudioClip::Find(name);
    const auto samples = clip.ReadSamples();
    const std::size_t channels = clip.Channels();
    // The seam may step no further than the wave does on either side of it.
    int steepest = 0;
    for (std::size_t i = 0; i < 20 * channels; i += channels) {
      steepest = std::max(
          {steepest, std::abs(samples[i + channels] - samples[i]),
           std::abs(samples[samples.size() - 1 - i] - samples[samples.size() - 1 - i - channels])});
    }
    EXPECT_LE(std::abs(samples.front() - samples[samples.size() - channels]), 2 * steepest + 50)
        << "a click";
    const auto lastBeat = samples.end() - clip.SampleRate() * clip.Channels() / 2;
    EXPECT_GT(*std::max_element(lastBeat, samples.end()), 1000) << "a gap";
  }
}

}  // namespace
