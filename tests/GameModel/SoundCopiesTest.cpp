#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Behaviours/Weapons/Shot.h"
#include "Support/GameplayTest.h"
#include "Support/Speakers.h"

namespace GameModel::Services {
namespace {

using namespace Engine;
using Runtime::Audio::SoundEffect;
using Runtime::Behaviours::Loadout;
using Runtime::Behaviours::Shot;

/// A second of 240 Hz at a quarter of full scale: copies that start whole frames apart, at 30, 60
/// or 120 frames a second, stand in phase, so that two heard together peak twice as high as one.
std::string HumFile() {
  return Speakers::ToneFile({.hertz = 240, .seconds = 1, .strength = 0.25F, .rate = 24000});
}

/// The player with a pistol, and guards whose pistols play the same clip at a third of its volume,
/// so that what is heard tells whose shot it is; on a device that is heard as it is.
class SoundCopiesTest : public GameplayTest {
 protected:
  SoundCopiesTest() {
    WriteAsset("templates/GuardPistolSFX.yaml", R"(
AudioSource: {volume: 0.33, effects: true}
RandomSound: {audioClips: [Pistol]})");
    WriteAsset("audio/TestHum.wav", HumFile());
    WriteAsset(
        "templates/HumSFX.yaml",
        "AudioSource: {effects: true}\nRandomSound: {audioClips: [TestHum], pitchVariation: 0}");
    Configure("Pistol", {{"Reload-MagCapacity", "9"}, {"Shot-Scatter", "0"}});
    Configure(
        "GuardPistol",
        {{"Reload-MagCapacity", "9"}, {"Shot-Scatter", "0"}, {"Shot-SoundId", "GuardPistol"}});
    LoadArena();
    hero = SpawnPlayer();
    hero->GetEffect<Loadout>()->SwitchWeapon("Pistol");
    for (const float x : {-6.F, 8.F, 10.F}) {
      guards.emplace_back(SpawnDummy({x, 0, 6}, {{"ActorInfo-Abilities", "[Durability|Loadout]"},
                                                 {"Loadout-Weapons", "[GuardPistol]"},
                                                 {"Loadout-Weapon", "GuardPistol"}}));
    }
    if (!GetSystem<AudioSystem>().OpenLoopback(false)) ADD_FAILURE() << "no loopback device";
  }

  /// Where each pistol shot that is sounding now was fired from.
  static std::vector<Vec3> Sounding() {
    std::vector<Vec3> at;
    for (const auto& sound : Scenes::Persistent().GetComponentsInChildren<SoundEffect>()) {
      if (sound->AudioSource->Clip().Name() == "Pistol" && sound->AudioSource->IsPlaying()) {
        at.push_back(sound->GetTransform().Position());
      }
    }
    return at;
  }
  static bool IsSoundingFrom(const Actor& actor) {
    return std::ranges::any_of(Sounding(), [&](Vec3 at) {
      return glm::distance(at, actor.Representation->Position()) < 0.01F;
    });
  }

  /// Lets every shot ring out, so that the next case starts in silence.
  void Quiet() {
    Run(1);
    GetSystem<AudioSystem>().Listen(1);
  }
  /// The loudest sample of the next tenth of a second.
  static float Peak() {
    float peak = 0;
    for (const float sample : GetSystem<AudioSystem>().Listen(0.1F)) {
      peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  void RunFramesAt(int rate, int count) {
    for (int frame = 0; frame < count; ++frame) world->RunFrame(1.F / static_cast<float>(rate));
  }

  Engine::Ref<Actor> hero;
  std::vector<Engine::Ref<Actor>> guards;
};

TEST_F(SoundCopiesTest, ThePlayersShotIsHeardBesideAGuardsOfTheSameClip) {
  hero->ApplyEffect<Shot>();
  RunFrames(1);
  const float alone = Peak();
  ASSERT_GT(alone, 0.05F);
  Quiet();

  for (const int rate : {30, 60, 120}) {
    for (const bool guardFirst : {true, false}) {
      SCOPED_TRACE(fmt::format("{} frames a second, the guard's shot {}", rate,
                               guardFirst ? "first" : "a frame after the player's"));
      (guardFirst ? *guards[1] : *hero).ApplyEffect<Shot>();
      RunFramesAt(rate, 1);
      (guardFirst ? *hero : *guards[1]).ApplyEffect<Shot>();
      guards[0]->ApplyEffect<Shot>();
      guards[2]->ApplyEffect<Shot>();
      RunFramesAt(rate, 1);
      EXPECT_EQ(Sounding().size(), 1U) << "copies that start together must not stack";
      EXPECT_TRUE(IsSoundingFrom(*hero));
      EXPECT_GT(Peak(), 0.7F * alone) << "the player's own shot must be heard";
      EXPECT_LT(Peak(), 1.3F * alone) << "and heard alone";
      Quiet();
    }
  }
}

TEST_F(SoundCopiesTest, CopiesMergeWithinTheSameTimeAtEveryFrameRate) {
  const Vec3 near = guards[1]->GetTransform().Position();
  const Vec3 far = guards[2]->GetTransform().Position();
  sounds.CreateSoundEffect(near, "Hum").Forget();
  RunFrames(1);
  const float alone = Peak();
  Quiet();

  struct Case {
    int rate, framesApart;
    bool merged;
  };
  for (const Case c : {Case{30, 1, true},
                       {30, 2, false},
                       {60, 1, true},
                       {60, 2, true},
                       {60, 3, false},
                       {120, 4, true},
                       {120, 5, false}}) {
    SCOPED_TRACE(fmt::format("{} frames apart at {} frames a second", c.framesApart, c.rate));
    sounds.CreateSoundEffect(near, "Hum").Forget();
    RunFramesAt(c.rate, c.framesApart);
    sounds.CreateSoundEffect(far, "Hum").Forget();
    RunFramesAt(c.rate, 1);
    EXPECT_NEAR(Peak(), c.merged ? alone : 2 * alone, 0.1F * alone);
    Quiet();
  }
}

}  // namespace
}  // namespace GameModel::Services
