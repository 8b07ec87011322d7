/*
 * Plays the showcase scene from touch to picture: taps steer the walker, a button opens its way,
 * and the sound and the drawn pixels are checked afterwards.
 */
#include "Showcase/Showcase.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

class ShowcaseTest : public EngineTest {
 protected:
  void TapAt(Vec2 pixel) {
    Input::Get().FingerDown(0, pixel);
    Input::Get().FingerUp(0);
    RunFrames(2);
  }
  static Vec2 OnScreen(Vec3 point) { return Get<Camera>("Camera").WorldToScreenPoint(point); }
  static Vec3 PositionOf(std::string_view name) { return Object(name).GetTransform().Position(); }
};

TEST_F(ShowcaseTest, TouchesPathsPhysicsSoundAndDrawingWorkTogether) {
  AudioSystem& audio = GetSystem<AudioSystem>();
  // The loopback has to be open before the button is tapped, since Listen reads the played sound
  // from it.
  ASSERT_TRUE(audio.OpenLoopback());
  Showcase::Load();
  RunFrames();
  const Vec3 behindTheWall{3, 0, 2};

  TapAt(OnScreen(behindTheWall));
  Run(4);
  // The target lies at z = 2, so a negative z means that the walker has not got through yet.
  EXPECT_LT(PositionOf("Walker").z, 0);

  TapAt(GraphicRaycaster::ReachableRect(Object("GateButton"))->Center());
  EXPECT_GT(std::ranges::max(audio.Listen(0.2F)), 0.01F);
  TapAt(OnScreen(behindTheWall));
  Run(4);
  EXPECT_THAT(PositionOf("Walker"), IsNear(behindTheWall, 0.3F));
  EXPECT_NEAR(PositionOf("Ball").y, 0.4F, 0.05F);

  const Bitmap picture = Renderer::Get().Capture();
  const glm::ivec2 walker = OnScreen(PositionOf("Walker") + Vec3(0, 0.4F, 0));
  // Screen points count y from the bottom and bitmap rows from the top, hence the flip.
  const Color coat = picture.At(walker.x, picture.Height - walker.y);
  EXPECT_GT(coat.b, coat.r + 0.15F);
}

}  // namespace
