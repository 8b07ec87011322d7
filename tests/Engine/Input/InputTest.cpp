/*
 * Checks how raw fingers, keys and the stick become touch events and the values of named actions.
 * Calls such as FingerDown are taken in when a frame runs, after which the actions can be polled.
 * The fixture records each touch as finger, phase and x, so that a test can compare the whole
 * sequence.
 */
#include "Engine/Input/Input.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  InputAction& Action(std::string_view name) { return *input.FindAction(name); }

  Input& input = Input::Get();
  std::vector<std::string> touches;
  // Declared after the list it writes to, so the subscription is destroyed first and no touch can
  // reach a list that is gone.
  Subscription recording = input.Touched.Subscribe([this](const Touch& touch) {
    // The names are indexed by the phase's number and must keep the order of the enum.
    constexpr const char* Phases[] = {"down", "move", "up", "cancel"};
    touches.push_back(fmt::format("{} {} {}", touch.Finger, Phases[static_cast<int>(touch.Phase)],
                                  touch.Position.x));
  });
};

TEST_F(InputTest, ATapQuickerThanAFrameIsStillSeenByWhoeverPolls) {
  input.FingerDown(0, {10, 20});
  input.FingerUp(0);
  input.FingerDown(0, {30, 40});

  // The first frame stops short of the second press, so Click is seen at the first position. The
  // rest arrives with the next frame.
  RunFrames();
  EXPECT_EQ(Action("Click").Value(), 1);
  EXPECT_EQ(Action("Point").Vector(), Vec2(10, 20));

  RunFrames();
  EXPECT_THAT(touches, ElementsAre("0 down 10", "0 up 10", "0 down 30"));
}

TEST_F(InputTest, ClickLastsUntilTheLastFingerLiftsAndNonsenseIsDropped) {
  // Dropped here are a move of a finger that isn't down, a negative finger and a second press of
  // finger 1; further below, a second lift of finger 2.
  input.FingerMove(1, {1, 0});
  input.FingerDown(-1, {2, 0});
  input.FingerDown(1, {3, 0});
  input.FingerDown(1, {4, 0});
  input.FingerDown(2, {5, 0});
  input.FingerMove(1, {6, 0});
  RunFrames();
  input.FingerUp(2);
  input.FingerUp(2);
  RunFrames();
  EXPECT_EQ(Action("Click").Value(), 1);
  // Point follows finger 1, which is still down, and ignores where finger 2 was.
  EXPECT_EQ(Action("Point").Vector().x, 6);

  input.FingerUp(1);
  RunFrames();
  EXPECT_EQ(Action("Click").Value(), 0);
  EXPECT_THAT(touches, ElementsAre("1 down 3", "2 down 5", "1 move 6", "2 up 5", "1 up 6"));
}

TEST_F(InputTest, MoveFollowsTheKeysAndOtherwiseTheStick) {
  struct Case {
    std::vector<const char*> keys;
    Vec2 stick, move;
  };
  // W and Up count once, and a diagonal has length 1. Opposite keys cancel out, and a pressed key
  // overrules the stick. A stick at 0.6 reads as 0.5, which fits a dead zone of 0.2: (0.6 - 0.2) /
  // 0.8.
  for (const Case& c : {Case{{"W"}, {}, {0, 1}},
                        {{"W", "Up", "Left"}, {}, {-0.7071F, 0.7071F}},
                        {{"A", "D"}, {}, {0, 0}},
                        {{"S"}, {1, 0}, {0, -1}},
                        {{}, {0.1F, 0.1F}, {0, 0}},
                        {{}, {0.6F, 0}, {0.5F, 0}},
                        {{}, {1, 1}, {0.7071F, 0.7071F}}}) {
    // Keys stay down until released, so those of the previous case must go first.
    input.ReleaseAll();
    for (const char* key : c.keys) input.SetKey(key, true);
    input.SetStick(c.stick);
    RunFrames();
    EXPECT_THAT(Action("Move").Vector(), IsNear(c.move, 0.001F));
  }
}

TEST_F(InputTest, ReleasingAllCancelsFingersAndActions) {
  std::string moves;
  const Subscription started = Action("Move").Started.Subscribe([&] { moves += "started "; });
  const Subscription canceled = Action("Move").Canceled.Subscribe([&] { moves += "canceled"; });
  input.FingerDown(3, {7, 0});
  input.SetKey("D", true);
  input.SetKey("Right Shift", true);
  RunFrames(3);
  EXPECT_EQ(Action("Walk").Value(), 1);

  input.ReleaseAll();
  // The finger was already cancelled, so this late lift must add no touch.
  input.FingerUp(3);
  RunFrames(3);
  // Holding the key for three frames starts the action once, and releasing everything cancels it
  // once.
  EXPECT_EQ(moves, "started canceled");
  EXPECT_EQ(Action("Walk").Value() + Action("Click").Value(), 0);
  EXPECT_THAT(touches, ElementsAre("3 down 7", "3 cancel 7"));
}

}  // namespace
