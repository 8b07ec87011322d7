/*
 * Draws canvases into a bitmap and checks the colours of single pixels or the bounds of all pixels
 * of one colour. The fixture writes small SVG pictures and spawns a camera with a black
 * background; a test then shows a canvas, calls Draw and examines the captured frame. The checks
 * read that stored frame, so a change to the scene shows only after another Draw. Single points
 * are given in canvas units, while measured bounds are in screen pixels, half as many at the
 * default window size.
 */
#include "Engine/Canvas/CanvasTest.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Renderer.h"

using namespace Engine;

namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Turns the vertices right of the middle blue and counts its calls, which shows how often the mesh
// is rebuilt.
class BlueOnTheRight final : public MeshEffect {
 public:
  void ModifyMesh(std::span<CanvasVertex> vertices, const Rect& area) override {
    ++Calls;
    for (auto& vertex : vertices) {
      if (vertex.Position.x > area.Center().x) vertex.Color = Blue;
    }
  }

  int Calls = 0;
};

class CanvasPaintingTest : public CanvasTest {
 protected:
  CanvasPaintingTest() {
    // Red on top and blue below, inside a green rim.
    const std::string shapes = R"(><rect width="100" height="100" fill="#0f0"/>
      <rect x="20" y="20" width="60" height="30" fill="#f00"/>
      <rect x="20" y="50" width="60" height="30" fill="#00f"/></svg>)";
    WriteAsset("sprites/Test/Flag.svg", R"(<svg width="100" height="100")" + shapes);
    WriteAsset("sprites/Test/Frame.svg", R"(<svg viewBox="0 0 100 100" data-slice="20")" + shapes);
    // The tag is cut off in the middle, which makes the file unreadable as SVG.
    WriteAsset("sprites/Test/Broken.svg", "<svg wid");
    Spawn("{name: Eye, Camera: {background: '#000000'}}");
  }

  void Draw() { frame = Renderer::Get().Capture(); }

  /// The point is in canvas units.
  void ExpectPixel(Vec2 point, Color color, float tolerance = 0.03F) {
    const Vec2 pixel = Get<Canvas>("Canvas").ToScreen()(point);
    // Bitmap rows count from the top while screen y runs up, hence the flipped row.
    EXPECT_THAT(frame.At(static_cast<int>(pixel.x), frame.Height - 1 - static_cast<int>(pixel.y)),
                IsNear(color, tolerance))
        << "at " << point.x << ", " << point.y;
  }

  /// The bounds of all pixels of a colour, from the middle of the screen, y up.
  Rect Ink(Color color) const {
    // The bounds start inside out, so the first matching pixel sets both corners. If no pixel
    // matches they stay that way.
    Rect ink{Vec2(1e9F), Vec2(-1e9F)};
    for (int y = 0; y < frame.Height; ++y) {
      for (int x = 0; x < frame.Width; ++x) {
        // The wide tolerance takes in slightly blended pixels at the edges.
        if (glm::distance(frame.At(x, y), color) > 0.3F) continue;
        const Vec2 pixel(x - frame.Width / 2, frame.Height / 2 - y - 1);
        // Adding 1 takes in the far side of the pixel, so a single pixel has a size of 1 rather
        // than 0.
        ink = {glm::min(ink.Min, pixel), glm::max(ink.Max, pixel + 1.F)};
      }
    }
    return ink;
  }

  Bitmap frame;
};

}  // namespace

TEST_F(CanvasPaintingTest, ImagesAreFittedSlicedFilledFadedAndClipped) {
  ShowCanvas(R"(
- {name: Fitted, RectTransform: {position: [0, 700], size: [600, 200]}, Image: {sprite: Test/Flag}}
- {name: Sliced, RectTransform: {position: [0, 400], size: [600, 200]}, Image: {sprite: Test/Frame}}
- {name: Ring, RectTransform: {size: 200}, Image: {color: "#ff0000", fill: Radial, fillAmount: 0.3}}
- name: Window
  RectTransform: {position: [0, -400], size: 200}
  RectClip: {}
  CanvasGroup: {alpha: 0.5}
  children: [{name: Large, RectTransform: {size: 400}, Image: {color: "#0000ff"}}]
)");
  Draw();
  // The square picture keeps its shape inside 600 by 200 and covers x from -100 to 100. At twice
  // its own size the rim is 40 wide, so x = 90 is rim and x = 110 is background.
  ExpectPixel({0, 730}, Red);
  ExpectPixel({0, 670}, Blue);
  ExpectPixel({90, 700}, Green);
  ExpectPixel({110, 700}, Black);
  // Slicing keeps the rim 20 wide however far the middle stretches: the edge is at 300, so 290 is
  // green and 270 already red. Plain stretching would make the side rims 120 wide.
  ExpectPixel({290, 430}, Green);
  ExpectPixel({270, 470}, Red);
  ExpectPixel({-270, 330}, Blue);
  // A fill of 0.3 covers 108 degrees clockwise from the top. The point (90, -15) lies at about 99
  // degrees and is painted; (50, -50) lies at 135 and is not.
  ExpectPixel({90, 90}, Red);
  ExpectPixel({90, -15}, Red);
  ExpectPixel({50, -50}, Black);
  ExpectPixel({-50, 50}, Black);
  // Half transparent blue over black gives 0.5. The child reaches x = 200, but its parent's clip
  // ends at 100.
  ExpectPixel({90, -400}, {0, 0, 0.5F, 1});
  ExpectPixel({110, -400}, Black);

  Get<Image>("Ring").FillAmount = 1;
  Get<Image>("Fitted").Color = Red;
  Draw();
  ExpectPixel({-50, 50}, Red);
  // The image colour multiplies the sprite, and red times blue is black.
  ExpectPixel({0, 670}, Black);
}

TEST_F(CanvasPaintingTest, EdgesStaySharpOnADenseScreen) {
  ShowCanvas("- {name: Flag, RectTransform: {size: 1000}, Image: {sprite: Test/Flag}}");
  // The first draw is at half a pixel per unit. A picture kept from it would be stretched on the
  // larger window and blur the border between red and blue at y = 0.
  Draw();
  Application::Get().FitWindow({1080, 1920});
  Draw();
  ExpectPixel({0, 1}, Red);
  ExpectPixel({0, -2}, Blue);
}

TEST_F(CanvasPaintingTest, TextIsAlignedOutlinedAndCarriesSprites) {
  ShowCanvas(R"(
- name: Label
  RectTransform: {size: [1000, 400]}
  TextLabel: {text: H, size: 200, outline: 10, outlineColor: "#ff00ff", sprites: [Test/Flag]}
)");
  Draw();
  const Rect letter = Ink(Color(1));
  EXPECT_THAT(letter.Center(), IsNear(Vec2(0), 1.5F));
  // The font size of 200 units is 100 pixels here, and a capital is roughly two thirds of that.
  EXPECT_NEAR(letter.Size().y, 65, 6);
  // The outline of 10 units reaches 5 pixels beyond the letter.
  EXPECT_THAT(Ink({1, 0, 1, 1}).Max, IsNear(letter.Max + 5.F, 1.5F));

  for (const char* text : {"H<sprite index=0>", "H<sprite name=\"Flag\">"}) {
    Get<TextLabel>("Label").SetText(text);
    Draw();
    // The sprite is drawn at 1.1 times the font size of 100 pixels, whether it is named by index
    // or by name.
    EXPECT_THAT(Ink(Green).Size(), IsNear(Vec2(110), 3.F));
    EXPECT_GE(Ink(Green).Min.x, Ink(Color(1)).Max.x);
  }
}

TEST_F(CanvasPaintingTest, AMeshEffectRunsOncePerRebuildAndOnlyWhileEnabled) {
  ShowCanvas("- {name: Strip, Image: {color: '#ff0000'}}");
  auto& effect = Object("Strip").AddComponent<BlueOnTheRight>();
  Draw();
  Draw();
  // Colours are blended between the vertices, so the middle of the strip is half red and half
  // blue.
  ExpectPixel({0, 0}, {0.5F, 0, 0.5F, 1});
  // The second draw changed nothing and must reuse the mesh.
  EXPECT_EQ(effect.Calls, 1);
  effect.SetEnabled(false);
  Draw();
  ExpectPixel({0, 0}, Red);
}

TEST_F(CanvasPaintingTest, AWorldCanvasIsSeenInPerspective) {
  Spawn(R"({at: [1, 0, 10], rotation: 180, Canvas: {space: World, faceCamera: true},
            RectTransform: {size: 200}, Image: {sprite: Test/Flag}})");
  Draw();
  // Pixels per metre at a distance of 10: half the screen height, 480, covers 10 * tan(30°) = 5.77
  // metres, which makes about 83.
  const float metre = 480 / (10 * std::tan(glm::radians(30.F)));
  // A hundred canvas units make a metre, so the square spans x from 0 to 2 metres. It is turned by
  // 180 degrees, yet facing the camera keeps it visible and upright.
  EXPECT_THAT(Ink(Green).Min, IsNear(Vec2(0, -metre), 2.F));
  EXPECT_THAT(Ink(Green).Max, IsNear(Vec2(2 * metre, metre), 2.F));
  EXPECT_GT(Ink(Red).Center().y, Ink(Blue).Center().y);
}

TEST_F(CanvasPaintingTest, ABrokenPictureIsReportedOnceAndTheRestIsDrawn) {
  ShowCanvas(
      "- {name: Back, Image: {color: '#ff0000'}}\n- {name: Front, Image: {sprite: Test/Broken}}");
  Draw();
  Draw();
  ExpectPixel({0, 0}, Red);
  // Two draws give one message, so a failed picture is not reported again each frame.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.svg")));
}
