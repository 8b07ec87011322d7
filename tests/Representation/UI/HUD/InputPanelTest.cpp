/*
 * Feeds touches and keys into the HUD's input panel and reads the movement, aim and tap that come
 * out in the player's input model. The fixture counts taps by subscribing to the trigger, so a tap
 * that is over before the next check is still seen. Fingers and keys stay down until released, and
 * the steps within a test build on that.
 */
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Support/HudTest.h"

using namespace Engine;
using GameModel::InputModel;

namespace {

constexpr Vec2 Start{270, 300};
/// The shipped joystick's range, in pixels.
constexpr float Range = 65;

class InputPanelTest : public HudTest {
 protected:
  InputPanelTest() {
    // Adding the new value counts each change to true as one and each change back to false as
    // zero.
    counting = gameData.PlayerInput.Trigger(InputModel::TapTrigger)
                   .InputChanged.Subscribe([this](const auto& change) { taps += change.Next; });
  }

  Vec2 Movement() const { return gameData.PlayerInput.Input2D(InputModel::Movement2D); }
  Vec2 Aim() const { return gameData.PlayerInput.Input2D(InputModel::AimPosition2D); }

  int taps = 0;
  Subscription counting;
};

}  // namespace

TEST_F(InputPanelTest, ADragDeflectsTheJoystickUpToItsRangeEvenWhilePaused) {
  Time::SetScale(0);
  Press(Start);
  struct Case {
    Vec2 offset, movement;
  };
  // Offsets are divided by the range of 65 and cut to length 1: 32.5 gives 0.5 and 130 gives 1.
  // The offset (-120, 160) is 200 long and becomes (-0.6, 0.8), keeping its direction.
  for (const Case c : {Case{{Range / 2, 0}, {0.5F, 0}},
                       {{Range * 2, 0}, {1, 0}},
                       {{-120, 160}, {-0.6F, 0.8F}},
                       {{0, 0}, {0, 0}},
                       {{0, -Range}, {0, -1}}}) {
    Drag(Start + c.offset);
    EXPECT_THAT(Movement(), IsNear(c.movement, 1e-4F));
  }
  Lift();
  EXPECT_EQ(Movement(), Vec2(0));
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(Aim(), Vec2(0));
}

TEST_F(InputPanelTest, ATapLastsOneFrameAndASecondFingerNeitherTapsNorSteers) {
  Tap({270, 480});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Aim(), Vec2(0.5F));
  EXPECT_FALSE(gameData.PlayerInput.Trigger(InputModel::TapTrigger).Value());

  Press(Start);
  Drag(Start + Vec2(Range, 0));
  // The second finger moves the aim, and 135 across is half of the 270 that gave 0.5. The movement
  // still belongs to the first finger.
  Press({270, 600}, 1);
  Drag({135, 480}, 1);
  Lift(1);
  EXPECT_THAT(Movement(), IsNear(Vec2(1, 0), 1e-4F));
  EXPECT_EQ(Aim(), Vec2(0.25F, 0.5F));
  EXPECT_EQ(taps, 1);
}

TEST_F(InputPanelTest, TheJoystickNeverSticks) {
  // The unary plus turns each lambda into a plain function pointer, which gives the list one
  // element type.
  for (const auto& interrupt :
       {+[] { Input::Get().ReleaseAll(); }, +[] { Get<EventSystem>("Canvas").SetEnabled(false); },
        +[] { Object("InputPanel").SetActive(false); }}) {
    // Undoes the second interruption. The one that hides the panel is not undone and so has to
    // come last.
    Get<EventSystem>("Canvas").SetEnabled(true);
    Press(Start);
    Drag(Start + Vec2(Range, 0));
    ASSERT_NE(Movement(), Vec2(0));
    interrupt();
    RunFrames();
    EXPECT_EQ(Movement(), Vec2(0));
    Lift();
  }
}

TEST_F(InputPanelTest, TouchesPassThroughTheInformationalHudOnlyWhileSteering) {
  const auto reachable = [] { return GraphicRaycaster::ReachableRect(Object("SettingsButton")); };
  Press(Start);
  Drag(Start + Vec2(Range, 0));
  EXPECT_FALSE(reachable());
  Lift();
  EXPECT_TRUE(reachable());
}

TEST_F(InputPanelTest, TheKeysSteerAndShiftHalvesThePace) {
  struct Case {
    const char* key;
    bool down;
    Vec2 movement;
  };
  // Keys carry over between cases: D is still held when Shift goes down, and Shift is still held
  // when D is let go.
  for (const Case c :
       {Case{"D", true, {1, 0}}, {"Left Shift", true, {0.5F, 0}}, {"D", false, {0, 0}}}) {
    Input::Get().SetKey(c.key, c.down);
    RunFrames();
    EXPECT_EQ(Movement(), c.movement);
  }
}
