/*
 * Checks where canvas elements end up, by loading short YAML scenes and comparing the resulting
 * rectangles with numbers worked out by hand. Coordinates are canvas units measured from the
 * middle with y up, so the default 1080 by 1920 canvas runs from (-540, -960) to (540, 960). Most
 * tests follow one path: show a canvas, change a component or the window, then read the rectangle
 * back. Where a change is only picked up by the next layout, a frame is run before the check.
 */
#include "Engine/Canvas/CanvasTest.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"

using namespace Engine;

using CanvasLayoutTest = CanvasTest;

// The canvas takes the smaller of the two ratios to 1080 by 1920 as its scale, so the reference
// size fits whole and the other axis grows. For 720 by 1680 the ratios are 0.667 and 0.875;
// dividing by 0.667 gives 1080 by 2520.
TEST_F(CanvasLayoutTest, TheReferenceSizeFitsEveryWindowAndCornersStayInTheirCorners) {
  ShowCanvas(
      "- {name: Corner, RectTransform: {anchor: TopRight, position: -20, size: [200, 100]}}");
  struct Case {
    Vec2 screen, canvas;
  };
  for (const Case c :
       {Case{{540, 960}, {1080, 1920}}, {{720, 1680}, {1080, 2520}}, {{1440, 720}, {3840, 1920}}}) {
    Application::Get().FitWindow(c.screen);
    auto& canvas = Get<RectTransform>("Canvas");
    EXPECT_THAT(canvas.Size(), IsNear(c.canvas, 0.01F));
    // Viewport coordinates run from 0 to 1, so (1, 0.5) is the middle of the right edge.
    EXPECT_THAT(canvas.ViewportToLocal({1, 0.5F}), IsNear(Vec2(c.canvas.x / 2, 0), 0.01F));
    // The top right corner of the element sits 20 units inside that of the canvas, and its size of
    // 200 by 100 extends left and down from there.
    ExpectRect("Corner", c.canvas / 2.F - Vec2(220, 120), c.canvas / 2.F - 20.F);
  }
}

TEST_F(CanvasLayoutTest, RectanglesStretchNestAndTurnAboutTheirPivot) {
  ShowCanvas(R"(
- name: Bar
  RectTransform: {anchor: FillBottom, size: [0, 200], margin: [10, 0, 30, 0]}
  children:
    - {name: Filler}
    - {name: RightHalf, RectTransform: {anchor: [0.5, 0, 1, 1], margin: 10}}
- {name: Turned, RectTransform: {pivot: 0, size: [100, 40]}, rotation: [0, 0, 90], scale: 2, at: [5, 0, 0]}
)");
  // The margin reads left, bottom, right, top: -540 + 10 = -530 and 540 - 30 = 510.
  ExpectRect("Bar", {-530, -960}, {510, -760});
  // An object without a RectTransform of its own fills its parent.
  ExpectRect("Filler", {-530, -960}, {510, -760});
  // The anchors are shares of Bar, not of the canvas. Its middle is at x = -10, and the margin of
  // 10 moves the left edge to 0.
  ExpectRect("RightHalf", {0, -950}, {500, -770});
  // A quarter turn sends local (x, y) to (-y, x). Doubled and moved by 5, the far corner (100, 40)
  // lands at (-75, 200).
  ExpectRect("Turned", {-75, 0}, {5, 200});
  // The window is 540 by 960, half a pixel per unit, so this pixel is (5, 100) on the canvas.
  // Undoing the move, the turn and the scale leaves (50, 0).
  EXPECT_THAT(Get<RectTransform>("Turned").ScreenToLocal({272.5F, 530}),
              IsNear(Vec2(50, 0), 0.01F));
}

TEST_F(CanvasLayoutTest, AStackClosesTheGapOfAHiddenChild) {
  ShowCanvas(R"(
- name: Column
  RectTransform: {size: [300, 1000]}
  StackLayout: {direction: Down, spacing: 20, padding: 10, align: TopLeft}
  children:
    - {name: A, RectTransform: {size: [100, 100]}}
    - {name: B, RectTransform: {size: [200, 50], anchor: BottomRight}}
)");
  // Column spans -150 to 150 and -500 to 500, and the padding of 10 puts the first child's top
  // left at (-140, 490).
  ExpectRect("A", {-140, 390}, {-40, 490});
  // B starts 20 below A's lower edge, at 390 - 20 = 370. The stack overrides the BottomRight
  // anchor but keeps the size.
  ExpectRect("B", {-140, 320}, {60, 370});
  Object("A").SetActive(false);
  RunFrames();
  // B moves up by A's height and one spacing, 100 + 20, so neither is left behind as a gap.
  ExpectRect("B", {-140, 440}, {60, 490});
}

TEST_F(CanvasLayoutTest, AScrollViewRunsFromOneEdgeOfItsFittedContentToTheOther) {
  ShowCanvas(R"(
- name: View
  RectTransform: {size: [400, 400]}
  ScrollView: {content: Cards}
  children:
    - name: Cards
      RectTransform: {size: [0, 300]}
      StackLayout: {fit: true}
      children:
        - {name: First, RectTransform: {size: [400, 300]}}
        - {name: Second, RectTransform: {size: [400, 300]}}
        - {name: Third, RectTransform: {size: [400, 300]}}
)");
  // Fitting widens Cards from 0 to 3 * 400 = 1200, which leaves 800 to scroll. Position 0.5 shifts
  // it by 400 and centres the second card; 7 is held to 1.
  for (const auto& [position, card] : {std::pair{0.F, "First"}, {0.5F, "Second"}, {7.F, "Third"}}) {
    Get<ScrollView>("View").HorizontalNormalizedPosition = position;
    RunFrames();
    ExpectRect(card, {-200, -150}, {200, 150});
  }
}

TEST_F(CanvasLayoutTest, ASliderFillsItsShareAndNeverMoreOrLessThanItsTrack) {
  ShowCanvas(R"(
- name: Bar
  RectTransform: {size: [200, 20]}
  Slider: {fill: Fill}
  children: [{name: Fill, RectTransform: {}, Image: {}}]
)");
  struct Case {
    float value, max, width;
  };
  // The width is value / max of the 200 wide track, held between 0 and 200: 25 of 100 gives 50. A
  // maximum of 0 must give an empty bar, not a division by zero, and NAN needs its own case
  // because comparisons with it are false and a plain clamp lets it through.
  for (const Case c : {Case{25, 100, 50}, {150, 100, 200}, {-5, 100, 0}, {5, 0, 0}, {NAN, 1, 0}}) {
    Get<Slider>("Bar").SetValue(c.value);
    Get<Slider>("Bar").SetMaxValue(c.max);
    ExpectRect("Fill", {-100, -10}, {-100 + c.width, 10});
  }
}

// The three labels share one size and differ in their means of fitting: none for Fixed, a smaller
// font for Shrinking, line breaks at full size for Wrapping.
TEST_F(CanvasLayoutTest, TextWrapsAndShrinksBeforeItOverflows) {
  ShowCanvas(R"(
- {name: Fixed, RectTransform: {size: [300, 200]}, TextLabel: {shrink: 1}}
- {name: Shrinking, RectTransform: {size: [300, 200]}, TextLabel: {}}
- {name: Wrapping, RectTransform: {size: [300, 200]}, TextLabel: {shrink: 1, wrap: true}}
)");
  struct Case {
    const char* text;
    bool fixed, shrinking, wrapping;
  };
  // A long word has no place to break and five lines are too tall, so wrapping helps with neither
  // while shrinking copes with both. The last text also holds a cut off UTF-8 sequence and a stray
  // byte, which must not upset the measuring.
  for (const Case c :
       {Case{"Short", false, false, false},
        {"Somewhat longer text", true, false, false},
        {"Unbreakablylongword", true, false, true},
        {"1\n2\n3\n4\n5", true, false, true},
        {"Broken \xE2\x82 bytes \xFF and far too many words for any of these three labels", true,
         true, true}}) {
    SCOPED_TRACE(c.text);
    const auto overflows = [&](std::string_view label) {
      Get<TextLabel>(label).SetText(c.text);
      return Get<TextLabel>(label).Overflows();
    };
    EXPECT_EQ(overflows("Fixed"), c.fixed);
    EXPECT_EQ(overflows("Shrinking"), c.shrinking);
    EXPECT_EQ(overflows("Wrapping"), c.wrapping);
  }
}

TEST_F(CanvasLayoutTest, TheTextAreaIsWhatTheLinesTakeWhereTheLabelAlignsThem) {
  ShowCanvas(R"(
- {name: Middle, RectTransform: {size: [400, 300]}, TextLabel: {size: 40, wrap: true}}
- {name: Corner, RectTransform: {size: [400, 300]}, TextLabel: {size: 40, align: TopLeft}}
)");
  auto& middle = Get<TextLabel>("Middle");
  auto& corner = Get<TextLabel>("Corner");
  // A label without text takes up no area.
  EXPECT_TRUE(middle.TextArea().IsEmpty());
  middle.SetText("Short");
  corner.SetText("Short");
  const Rect line = middle.TextArea();
  EXPECT_NEAR(line.Center().x, 0, 0.01F);
  EXPECT_NEAR(line.Center().y, 0, 0.01F);
  EXPECT_LT(line.Size().x, 200);
  EXPECT_EQ(corner.TextArea().Size(), line.Size());
  // The rectangle runs from (-200, -150) to (200, 150), so text aligned to the top left touches x
  // = -200 and y = 150.
  EXPECT_NEAR(corner.TextArea().Min.x, -200, 0.01F);
  EXPECT_NEAR(corner.TextArea().Max.y, 150, 0.01F);

  // A second line adds a line's height, and the area stays inside the rectangle.
  middle.SetText("Short and rather longer");
  const Rect lines = middle.TextArea();
  // Lines are 1.2 times the font size apart, here 48 units.
  EXPECT_NEAR(lines.Size().y - line.Size().y, 1.2F * 40, 0.01F);
  EXPECT_LE(lines.Size().x, 400);
  EXPECT_GT(lines.Size().x, line.Size().x);
}

TEST_F(CanvasLayoutTest, WrongNamesAreReportedWithTheirLine) {
  for (const std::string component :
       {"RectTransform: {anchor: Middle}", "Image: {sprite: Items/Nothing}",
        "Image: {sprite: Coin}", "TextLabel: {font: Nothing}", "ScrollView: {}"}) {
    // The component stands on the third line of the text built here, after "objects:" and the
    // name, which is why the message must end its place in 3.
    EXPECT_THAT([&] { LoadScene("objects:\n  - name: Wrong\n    " + component); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("TestScene.yaml:3")))
        << component;
  }
}
