#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Data/Data.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Support/GameTest.h"
#include "Support/Speakers.h"

namespace {

using namespace Engine;

class UnbrokenSoundTest : public GameTest {
 protected:
  /// Runs and draws a frame, then waits for the next sixtieth of a second: the game as a window
  /// plays it. Returns the milliseconds that the frame took.
  double RunAndDrawFrame() {
    const auto start = Clock::now();
    driver->RunFrame();
    Renderer::Get().Draw();
    const auto took = Clock::now() - start;
    due = std::max(due + std::chrono::microseconds(16667), Clock::now());
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double, std::milli>(took).count();
  }

  using Clock = std::chrono::steady_clock;
  Clock::time_point due = Clock::now();
};

/// The win screen's first drawing on a big phone is one of the longest frames of the game.
TEST_F(UnbrokenSoundTest, TheWinScreensFirstDrawingOnABigPhoneCutsNoWorldSound) {
  // Loud enough to stand well above what else the game plays at its pitch, which reaches a tenth of
  // full scale, also while the limiters hold it down under the win's loudest moment.
  WriteAsset("audio/Hum.wav", Speakers::ToneFile({.hertz = 2500, .seconds = 4, .strength = 0.9F}));
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  const auto output = dataFolder.Path() / "speakers.raw";
  const Speakers::OnDisk disk(output);
  driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, Vec2(1440, 3200));
  ASSERT_TRUE(GetSystem<AudioSystem>().OpenDevice());
  driver->Until("MainScreen", 5);
  // Past the first lessons, which would hold the level.
  Data().Player.MaxLevel = 2;
  TapFor("PlayButton", "none");
  for (int frame = 0; frame < 30; ++frame) RunAndDrawFrame();

  auto& hum = Template::FromData(Data::Parse("{AudioSource: {clip: Hum, effects: true}}", "Hum"))
                  .Instantiate()
                  .RequireComponent<AudioSource>();
  hum.SetLoop(true);
  hum.Play();
  for (int frame = 0; frame < 30; ++frame) RunAndDrawFrame();
  const auto guard = Data().Level.Enemies().front();
  const auto health = GameModel::Attributes::Durability_Health(guard->Attributes);
  health->AddReduction("Test", health->Value());
  double longest = 0;
  for (int frame = 0; Playtest::TopPopup() != "WinScreen"; ++frame) {
    ASSERT_LT(frame, 600) << "the level was not won";
    longest = std::max(longest, RunAndDrawFrame());
  }
  for (int frame = 0; frame < 60; ++frame) longest = std::max(longest, RunAndDrawFrame());
  RecordProperty("longestFrameMilliseconds", static_cast<int>(longest));
  driver.reset();

  const auto heard = disk.Left();
  ASSERT_GT(heard.size(), 2 * Speakers::Rate);
  EXPECT_EQ(Speakers::LongestGapMilliseconds(heard, 2500), 0)
      << "the longest frame took " << longest << " ms";
}

}  // namespace
