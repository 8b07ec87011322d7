/*
 * Checks that a text with a duration expires on time and that frame-long texts do not pile up at
 * time scale 0.
 */
#include "Utils/Debugging/TextDebug.h"

#include "Support/EngineTest.h"

namespace {

using TextDebugTest = EngineTest;

TEST_F(TextDebugTest, TextsExpireAlsoWhileTheGameIsPaused) {
  TextDebug::DrawText({}, "nobody listens");
  const auto& debug = Engine::SceneObject::Create("Debug").AddComponent<TextDebug>();
  TextDebug::DrawText({}, "lasting", {}, 1);
  Engine::Time::SetScale(0);
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames();
    TextDebug::DrawText({}, "Alert: 0");
  }
  // Of ten alerts just one remains, beside "lasting".
  EXPECT_EQ(debug.Strings().size(), 2U);

  Engine::Time::SetScale(1);
  Run(1.1F);
  EXPECT_TRUE(debug.Strings().empty());
}

}  // namespace
