/*
 * Plays clips on a spawned Panel and checks what they do to its child Lens, and how a wait ends
 * when the clip is unknown or the player is hidden or destroyed. SpawnPanel writes the clip's file
 * before it spawns the object that names it. Tests step time with RunFrames, at 60 frames to the
 * second, so 30 and then 32 frames go just past the end of a one second clip.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <fmt/core.h>

#include "Engine/Rendering/Camera.h"
#include "Support/EngineTest.h"
#include "Utils/AsyncExtensions/AnimationExtensions.h"
#include "Utils/AsyncExtensions/TaskExtensions.h"

using namespace Engine;
using namespace Utils::AsyncExtensions;
using testing::Contains;
using testing::HasSubstr;

namespace {

class ClipPlayerTest : public EngineTest {
 protected:
  // TestRise lasts one second, up to its last keys. Hold has a single key at 0, so its length of 2
  // is given outright.
  ClipPlayer& SpawnPanel(bool unscaled = false) {
    WriteAsset("animations/TestRise.yaml", R"(
tracks:
  - {path: Lens, property: position.y, relative: true, keys: [[0, 0], [1, 4]]}
  - {path: Lens, property: rotation.y, keys: [[0, 0], [1, 90]]}
  - {path: Lens, property: Camera.fieldOfView, keys: [[0, 10], [1, 30]]}
  - {path: Lens, property: Camera.background.a, keys: [[0, 0], [1, 1]]})");
    return Spawn(fmt::format(R"(
name: Panel
ClipPlayer:
  unscaledTime: {}
  clips:
    - TestRise
    - {{name: Hold, length: 2, tracks: [{{path: Lens, property: Camera.fieldOfView, keys: [[0, 90]]}}]}}
children: [{{name: Lens, at: [1, 1, 0], rotation: 45, Camera: {{background: [1, 0, 0, 1]}}}}])",
                             unscaled))
        .RequireComponent<ClipPlayer>();
  }

  static Camera& Lens() { return Get<Camera>("Lens"); }
};

TEST_F(ClipPlayerTest, MovesTransformsAndFieldsAndLeavesTheOtherAxesAlone) {
  ClipPlayer& player = SpawnPanel();
  player.Play();
  EXPECT_EQ(Lens().FieldOfView, 10) << "the first frame must not show the pose from before";
  Lens().GetTransform().SetLocalPosition({7, 1, 0});
  RunFrames(30);
  // Half a second in, y is the spawned 1 plus half of 4, so 3, while x keeps the 7 set during
  // play, as no track drives it. Right is a turn of 90 degrees: 45 from the track on top of the 45
  // that Lens was spawned with.
  EXPECT_THAT(Lens().GetTransform().LocalPosition(), IsNear(Vec3(7, 3, 0), 0.01F));
  EXPECT_THAT(Lens().GetTransform().Forward(), IsNear(Axis::Right, 0.01F));
  EXPECT_THAT(Lens().Background, IsNear(Color(1, 0, 0, 0.5F), 0.01F));
  RunFrames(32);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Lens().FieldOfView, 30);
}

TEST_F(ClipPlayerTest, OnlyAnUnscaledPlayerGoesOnWhileTheGameIsPaused) {
  Time::SetScale(0);
  ClipPlayer& scaled = SpawnPanel(false);
  ClipPlayer& unscaled = SpawnPanel(true);
  scaled.Play();
  unscaled.Play();
  RunFrames(70);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_FALSE(unscaled.IsPlaying());
}

TEST_F(ClipPlayerTest, CrossFadesFromOneClipToTheNext) {
  ClipPlayer& player = SpawnPanel();
  player.Sample(1);
  const auto fade = AnimationExtensions::CrossFadeAsync(player, "Hold", 1);
  RunFrames(30);
  // Halfway from the sampled 30 to Hold's 90.
  EXPECT_NEAR(Lens().FieldOfView, 60, 0.1F);
  RunFrames(60);
  EXPECT_NEAR(Lens().FieldOfView, 90, 0.001F);
  // The one second fade is over after 90 frames, but the wait lasts as long as the clip: two
  // seconds from the start of the fade, which 123 frames have passed.
  EXPECT_FALSE(fade.Done());
  RunFrames(33);
  EXPECT_TRUE(fade.Done());
}

TEST_F(ClipPlayerTest, NobodyWaitsForEverOnAHiddenPlayerOrAnUnknownClip) {
  ClipPlayer& player = SpawnPanel();
  const auto unknown = AnimationExtensions::PlayAsync(player, "Dance");
  RunFrames(1);
  EXPECT_TRUE(unknown.Done());
  EXPECT_THAT(warnings, Contains(HasSubstr("Dance")));

  const auto hidden = AnimationExtensions::PlayAsync(player, "TestRise");
  player.Object().SetActive(false);
  // Hiding the player puts the clip's last pose in place at once, before another frame runs.
  EXPECT_EQ(Lens().FieldOfView, 30);
  RunFrames(1);
  EXPECT_TRUE(hidden.Done());

  player.Play("Hold");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Lens().FieldOfView, 90);
}

TEST_F(ClipPlayerTest, DestroyingThePlayerCompletesTheWaitAndSaysSo) {
  ClipPlayer& player = SpawnPanel();
  const auto wait = AnimationExtensions::PlayAsync(player);
  player.Object().Destroy();
  RunFrames(2);
  // A wait cut off by destruction counts as succeeded, so whoever awaits it carries on; only the
  // log tells.
  EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
  EXPECT_THAT(infos, Contains(" Animation  on Panel was cancelled."));
}

TEST_F(ClipPlayerTest, AForgottenFailureIsLoggedAndNotThrown) {
  TaskExtensions::Forget(AnimationExtensions::PlayAsync(nullptr));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ClipPlayer")));
}

TEST_F(ClipPlayerTest, ATrackThatFindsNothingFailsTheLoadWithItsLine) {
  int count = 0;
  for (const char* target : {"path: Nobody, property: scale", "property: colour",
                             "property: Image.color", "property: ClipPlayer.clips"}) {
    const std::string name = fmt::format("TestBroken{}", ++count);
    // The track stands on the file's second line, which the error must name. Each case has a file
    // name of its own.
    WriteAsset("animations/" + name + ".yaml",
               fmt::format("tracks:\n  - {{{}, keys: [[0, 1]]}}", target));
    EXPECT_THAT([&] { Spawn("{name: Panel, ClipPlayer: {clips: [" + name + "]}}"); },
                testing::ThrowsMessage<DataError>(HasSubstr(name + ".yaml:2")));
  }
}

}  // namespace
