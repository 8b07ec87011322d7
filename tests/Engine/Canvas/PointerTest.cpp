/*
 * Feeds fingers into the input and checks which canvas element answers, through click counters, a
 * journal of pointer calls and the state of toggles and scroll views. Positions are window pixels:
 * the window is 540 by 960 and a canvas unit is half a pixel, so a button of size 200 covers 100
 * pixels. Input is handled when a frame runs, so each step of a gesture gets its own frame unless
 * a test wants several handled together.
 */
#include <fmt/format.h>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasTest.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Input/Input.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{270, 480};

// Writes down each pointer call as its kind, the finger and x, so that a test can compare the
// order of a whole gesture. Take empties the journal, and each check therefore sees just what came
// since the last one.
class PointerJournal final : public PointerHandler {
 public:
  // The pad must ask for drags, since an element that doesn't is passed over when a drag looks for
  // its receiver.
  bool WantsDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

  std::vector<std::string> Take() { return std::exchange(notes, {}); }

 private:
  void Note(std::string_view what, const PointerEvent& event) {
    notes.push_back(fmt::format("{} {} {}", what, event.PointerId, event.Position.x));
  }

  std::vector<std::string> notes;
};

class PointerTest : public CanvasTest {
 protected:
  void Swipe(Vec2 from, Vec2 to, int finger = 0) {
    Input::Get().FingerDown(finger, from);
    RunFrames();
    Input::Get().FingerMove(finger, to);
    RunFrames();
    Input::Get().FingerUp(finger);
    RunFrames();
  }
  // A tap is a swipe that stays in place, with a frame for each of down, move and up.
  void Tap(Vec2 pixel, int finger = 0) { Swipe(pixel, pixel, finger); }
  void CountClicks(std::string_view path) {
    // The subscription is kept in the fixture, so it lasts as long as the counter it writes to.
    subscriptions += Get<Button>(path).OnClick.Subscribe([this] { ++clicks; });
  }

  int clicks = 0;
  Subscriptions subscriptions;
};

}  // namespace

TEST_F(PointerTest, AButtonAnswersOnlyWhileNothingHidesCoversOrDisarmsIt) {
  ShowCanvas(R"(
- name: Group
  CanvasGroup: {}
  children: [{name: Buy, RectTransform: {size: 200}, Button: {}}]
- {name: Cover, Image: {color: [0, 0, 0, 0]}}
)");
  CountClicks("Buy");
  // Besides tapping, this checks that the list of tappable elements agrees with what a real tap
  // does.
  const auto answers = [&] {
    const bool listed = !GraphicRaycaster::FindTappable().empty();
    clicks = 0;
    Tap(Middle);
    EXPECT_EQ(listed, clicks == 1);
    return clicks == 1;
  };
  EXPECT_TRUE(answers());
  auto& group = Get<CanvasGroup>("Group");
  // Each flag alone is enough to silence the button, and it is flipped back so that the next one
  // is tested by itself. Cover is fully transparent, yet it blocks once its flag is set.
  for (bool* flag : {&group.Interactable, &group.BlocksRaycasts, &Get<Button>("Buy").Interactable,
                     &Get<Image>("Cover").BlocksPointer}) {
    *flag = !*flag;
    EXPECT_FALSE(answers());
    *flag = !*flag;
  }
  // A canvas of lower order lies behind the button and takes nothing from it; the one of order 1
  // below lies in front.
  Spawn("{Canvas: {order: -1}, GraphicRaycaster: {}, Image: {blocksPointer: true}}");
  EXPECT_TRUE(answers());
  EXPECT_EQ(GraphicRaycaster::ReachableRect(Object("Buy")), Rect::Around(Middle, Vec2(100)));
  Spawn("{Canvas: {order: 1}, GraphicRaycaster: {}, Image: {blocksPointer: true}}");
  EXPECT_FALSE(answers());
}

TEST_F(PointerTest, APressThatEndsElsewhereOrIsInterruptedIsNoClick) {
  ShowCanvas("- {name: Buy, RectTransform: {size: 200}, Button: {}}");
  CountClicks("Buy");
  // The button reaches 50 pixels from its middle, so 60 is outside. One swipe leaves it and the
  // other enters it, and a click needs both ends inside.
  Swipe(Middle, Middle + Vec2(60, 0));
  Swipe(Middle + Vec2(60, 0), Middle);
  // The plus signs turn both lambdas into plain function pointers, which gives the list one type.
  // Destroying the button must come last, as the loop looks it up again.
  for (const auto& interrupt :
       {+[] { Input::Get().ReleaseAll(); }, +[] { Object("Buy").Destroy(); }}) {
    Input::Get().FingerDown(0, Middle);
    RunFrames();
    // A pressed button is drawn smaller, which proves that the press had arrived before the
    // interruption.
    EXPECT_LT(Get<Button>("Buy").DrawnScale(), 1);
    interrupt();
    RunFrames();
    Input::Get().FingerUp(0);
    RunFrames();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EachFingerKeepsItsDragAndEndsWithAClickOrAnExit) {
  ShowCanvas("- {name: Pad}\n- {name: Buy, RectTransform: {size: 200}, Button: {}}");
  CountClicks("Buy");
  auto& pad = Object("Pad").AddComponent<PointerJournal>();

  Swipe({50, 480}, {53, 480});
  // Moving 3 pixels is too little for a drag and still counts as a click.
  EXPECT_THAT(pad.Take(), ElementsAre("down 0 50", "click 0 53"));
  Swipe({50, 480}, {100, 480});
  // The drag begins at the place of the press, not where the finger was when it became a drag.
  // Ending on the same element also gives a click.
  EXPECT_THAT(pad.Take(),
              ElementsAre("down 0 50", "begin 0 50", "drag 0 100", "click 0 100", "end 0 100"));
  Swipe({50, 480}, Middle);
  // Lifted over the button, the finger exits the pad instead of clicking it, and the button gets
  // no click since it was not pressed.
  EXPECT_THAT(pad.Take(),
              ElementsAre("down 0 50", "begin 0 50", "drag 0 270", "exit 0 270", "end 0 270"));
  EXPECT_EQ(clicks, 0);

  // Finger 0 stays down while the others tap, so its hold on the pad must block neither the button
  // nor a second finger on the same pad.
  Input::Get().FingerDown(0, {50, 100});
  Tap(Middle, 1);
  Tap({400, 100}, 2);
  EXPECT_THAT(pad.Take(), ElementsAre("down 0 50", "down 2 400", "click 2 400"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AFingerBesideTheScreenPressesNothingButDragsWhatLiesNearestToIt) {
  ShowCanvas("- {name: Pad}\n- {name: Buy, RectTransform: {anchor: Left, size: 200}, Button: {}}");
  CountClicks("Buy");
  auto& pad = Object("Pad").AddComponent<PointerJournal>();

  Swipe({-100, 100}, {-40, 100});
  // A finger that starts outside the window gives a drag without a down or a click.
  EXPECT_THAT(pad.Take(), ElementsAre("begin 0 -100", "drag 0 -40", "end 0 -40"));
  Swipe({640, 100}, {600, 100});
  EXPECT_THAT(pad.Take(), ElementsAre("begin 0 640", "drag 0 600", "end 0 600"));
  // The button, nearest to these, takes no drag; and no tap beside the screen is a press.
  Swipe({-50, 480}, {50, 480});
  for (const Vec2 pixel : {Vec2(-100, 100), Vec2(640, 100), Vec2(-50, 480)}) Tap(pixel);
  EXPECT_THAT(pad.Take(), testing::IsEmpty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AScrollViewTakesTheDragFromAButtonAndClipsTouches) {
  ShowCanvas(R"(
- name: View
  RectTransform: {size: 400}
  ScrollView: {content: Buy}
  children: [{name: Buy, RectTransform: {size: [2400, 400]}, Button: {}}]
)");
  CountClicks("Buy");
  // This is 150 pixels from the middle, while the view reaches only 100. The button's rectangle
  // extends to here, but the view cuts it off.
  Tap(Middle + Vec2(150, 0));
  Input::Get().FingerDown(0, Middle);
  Input::Get().FingerMove(0, Middle - Vec2(50, 0));
  RunFrames();
  // The content is 2000 units wider than the view, and 50 pixels are 100 units: 100 / 2000 = 0.05.
  EXPECT_NEAR(Get<ScrollView>("View").HorizontalNormalizedPosition, 0.05F, 1e-4F);
  Input::Get().FingerUp(0);
  Run(2);
  EXPECT_GT(Get<ScrollView>("View").HorizontalNormalizedPosition, 0.1F) << "it glides on";
  EXPECT_EQ(clicks, 0);
  // The drag took the earlier press away from the button, but a plain tap afterwards must still
  // reach it.
  Tap(Middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AToggleGroupKeepsExactlyOneOfItsShownTogglesOn) {
  ShowCanvas(R"(
- name: Cards
  ToggleGroup: {}
  children:
    - {name: Left, RectTransform: {anchor: [0, 0, 0.5, 1]}, Toggle: {checkmark: Mark}, children: [{name: Mark}]}
    - {name: Right, RectTransform: {anchor: [0.5, 0, 1, 1]}, Toggle: {}}
)");
  const auto chosen = [] { return Get<ToggleGroup>("Cards").FirstActiveToggle()->Name(); };
  EXPECT_EQ(chosen(), "Left");
  EXPECT_TRUE(Object("Mark").ActiveSelf());
  // The second tap hits the toggle that is already on and must not switch it off, as the group
  // would then have none.
  for (int taps = 0; taps < 2; ++taps) {
    Tap({400, 480});
    EXPECT_EQ(chosen(), "Right");
    EXPECT_FALSE(Object("Mark").ActiveSelf());
  }
  Object("Right").SetActive(false);
  RunFrames();
  // Hiding the chosen toggle hands the choice to one still shown and switches the hidden one off.
  EXPECT_EQ(chosen(), "Left");
  EXPECT_FALSE(Get<Toggle>("Right").IsOn());
}
