#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;

struct Loudness {
  float Peak = 0;
  float Mean = 0;
};

class SoundMixTest : public GameTest {
 protected:
  /// Runs the game, and measures what comes out of the speakers.
  Loudness Listen(float seconds) {
    constexpr float Slice = 1.F / Playtest::Driver::FrameRate;
    float peak = 0;
    double energy = 0;
    double count = 0;
    for (int frame = 0; frame < static_cast<int>(seconds / Slice); ++frame) {
      driver->RunFrame();
      for (const float sample : GetSystem<AudioSystem>().Listen(Slice)) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
        ++count;
      }
    }
    return {peak, static_cast<float>(std::sqrt(energy / count))};
  }
};

TEST_F(SoundMixTest, TheMainScreenIsLoudAndTheMusicIsHeardUnderAFirefightThatDoesNotClip) {
  UseLevels({TestLevels::FiringSquad});
  Boot();
  ASSERT_TRUE(GetSystem<AudioSystem>().OpenLoopback());
  driver->Until("MainScreen", 5);
  const Loudness menu = Listen(3);
  // The quiet mix of old gave a fifth of this.
  EXPECT_GT(menu.Mean, 0.1F) << "too quiet for a phone's speaker";

  using namespace GameModel::Services::SoundEffects;
  Playtest::Service<AudioPlayer>().PlayLoop(MusicType::Combat1);
  const Loudness combatMusic = Listen(3);
  EXPECT_GT(combatMusic.Mean, 0.02F);

  TapFor("PlayButton", "none");
  const Loudness fight = Listen(4);
  EXPECT_GT(fight.Mean, 1.4F * combatMusic.Mean);
  EXPECT_LT(fight.Peak, 0.89F) << "less than 1 dB of headroom";
}

TEST_F(SoundMixTest, TheLoopsRingOnAcrossTheirSeam) {
  Boot();
  for (const char* name : {"Menu", "Combat1"}) {
    SCOPED_TRACE(name);
    const AudioClip clip = AudioClip::Find(name);
    const auto samples = clip.ReadSamples();
    EXPECT_LT(std::abs(samples.front() - samples[samples.size() - clip.Channels()]), 300)
        << "a click";
    const auto lastBeat = samples.end() - clip.SampleRate() * clip.Channels() / 2;
    EXPECT_GT(*std::max_element(lastBeat, samples.end()), 1000) << "a gap";
  }
}

}  // namespace
