/*
 * Draws small scenes and checks the colors of single pixels in the captured picture. The fixture
 * sets up a camera, light and floor whose colors are easy to predict; a test adds its objects,
 * calls Shoot to refresh the frame, and reads world points from it through Seen. Changes to the
 * scene show in Seen only after another Shoot. Tests of edges, dithering and screen layout read
 * pixels by their coordinates instead.
 */
#include "Engine/Rendering/Renderer.h"

#include <fmt/format.h>

#include <set>

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

/// Looks straight down on a white floor, which is half lit by the sky and half by the sun. A
/// shadow falls as far along x as its caster is high.
class RendererTest : public EngineTest {
 protected:
  // From a height of 100, 10 degrees show about 8.7 units each way on the floor. The sun meets it
  // at 45 degrees, so it adds 0.7071 * 0.7071 = 0.5 to the sky's 0.5, which makes lit floor 1 and
  // shadow 0.5.
  RendererTest() {
    Application::Get().FitWindow({200, 200});
    LoadScene(R"(
objects:
  - {at: [0, 100, 0], rotation: [90, 0, 0], Camera: {fieldOfView: 10}}
  - Daylight: {sky: 0.5, equator: 0.2, ground: 0, sun: 0.7071, direction: [1, -1, 0]}
  - MeshRenderer: {static: true, model: {parts: [{plane: 40, shadow: false}]}})");
  }

  void Shoot() { frame = Renderer::Get().Capture(); }

  // Projects with the current camera and screen size, so neither may change between Shoot and this
  // call. The point must also be in view, or the pixel lies outside the bitmap.
  Vec3 Seen(Vec3 point) const {
    const Vec3 pixel = Renderer::Get().ActiveCamera()->WorldToScreenPoint(point);
    // Screen points count upward from the bottom, bitmap rows downward from the top.
    return frame.At(static_cast<int>(pixel.x), frame.Height - 1 - static_cast<int>(pixel.y));
  }

  static auto Is(float red, float green, float blue) {
    return IsNear(Vec3(red, green, blue), 0.03F);
  }

  Bitmap frame;
};

TEST_F(RendererTest, SceneryAndWhatMovesCastTheSameShadowAndNeverTwice) {
  const char* roof = "model: {parts: [{box: [2, 0.1, 2], at: [0, 3, 0], color: '#ff0000'}]}";
  // The three roofs overlap along z: the static one covers 0 to 2, the moving one -1 to 1 and the
  // mirrored one -2 to 0. The negative scale turns the winding of its triangles around, yet it
  // must still show its top.
  auto& fixed = Spawn(fmt::format("{{at: [0, 0, 1], MeshRenderer: {{static: true, {}}}}}", roof));
  Spawn(fmt::format("MeshRenderer: {{{}}}", roof));
  Spawn(fmt::format("{{at: [0, 0, -1], scale: [-1, 1, 1], MeshRenderer: {{{}}}}}", roof));
  Shoot();

  EXPECT_THAT(Seen({-4, 0, 0}), Is(1, 1, 1));
  // At 0.5 and -0.5 two shadows overlap and must be no darker than one. At 1.5 and -1.5 a single
  // roof stands alone, so each kind is also proven by itself.
  for (const float z : {1.5F, 0.5F, -0.5F, -1.5F}) {
    EXPECT_THAT(Seen({0, 3, z}), Is(1, 0, 0)) << z;
    EXPECT_THAT(Seen({3, 0, z}), Is(0.5F, 0.5F, 0.5F)) << z;
  }

  fixed.SetActive(false);
  Shoot();
  // Only the static roof reached this far along z, so its color and its shadow must both be gone.
  EXPECT_THAT(Seen({0, 3, 1.5F}), Is(1, 1, 1));
  EXPECT_THAT(Seen({3, 0, 1.5F}), Is(1, 1, 1));
}

TEST_F(RendererTest, WhatIsOffScreenIsCulledButForItsShadow) {
  // The statistics describe a captured frame, so the bare scene is shot first to have a count to
  // compare with.
  Shoot();
  const int bare = Renderer::Get().Statistics().Triangles;
  Spawn("{at: [60, 1, 0], MeshRenderer: {model: {parts: [{box: 1}]}}}");
  Spawn("{at: [0, 1, 60], MeshRenderer: {static: true, model: {parts: [{box: 1}]}}}");
  Shoot();
  EXPECT_EQ(Renderer::Get().Statistics().Triangles, bare);

  // The box at x = -12 is out of view, but from a height of 6 its shadow falls at x = -6, which is
  // in view.
  Spawn("{at: [-12, 6, 0], MeshRenderer: {model: {parts: [{box: 1}]}}}");
  Shoot();
  EXPECT_THAT(Seen({-6, 0, 0}), Is(0.5F, 0.5F, 0.5F));
}

TEST_F(RendererTest, DitheringDropsItsShareOfThePixelsAndTintsTheRest) {
  auto& ghost = Spawn("MeshRenderer: {model: {parts: [{plane: 8, at: [0, 1, 0], shadow: false}]}}")
                    .RequireComponent<MeshRenderer>();
  ghost.Tint = Color(0, 0, 0, 1);
  ghost.Properties.SetFloat("_Alpha", 0.75F);
  ghost.Properties.SetColor("_DitherColor", Color(0, 1, 0, 1));
  Shoot();

  int tinted = 0;
  for (int i = 0; i < 64; ++i) {
    // A kept pixel is black with a quarter of the green mixed in, for the quarter of alpha that is
    // lacking. Of the 64 pixels in the block, 0.75 * 64 = 48 are kept and the rest show the floor.
    tinted += glm::distance(frame.At(96 + i % 8, 96 + i / 8), Color(0, 0.25F, 0, 1)) < 0.02F;
  }
  EXPECT_EQ(tinted, 48);
}

TEST_F(RendererTest, PaintBlendsFromFarToNearAndHidesBehindSolids) {
  const auto line = [](const char* height, const char* look) {
    Spawn(
        fmt::format("LineRenderer: {{points: [[-6, {0}, 0], [6, {0}, 0]], startWidth: 2, "
                    "endWidth: 2, {1}}}",
                    height, look));
  };
  // The nearer line is spawned first. Drawn in that order, the opaque red would cover it; sorted
  // by depth, the half transparent blue lies over the red and gives half of each.
  line("2", "color: '#0000ff80'");
  line("1", "color: '#ff0000'");
  Spawn("{at: [4, 3, 0], MeshRenderer: {model: {parts: [{plane: 1, color: '#00ff00'}]}}}");
  Spawn("{at: [0, 1, 5], MeshRenderer: {model: {parts: [{plane: 1, color: '#00000080'}]}}}");
  Spawn(
      "{at: [-4, 0.5, 0], ParticleSystem: {emitters: [{size: 1, color: '#00ff00', "
      "blend: Additive, onTop: true}]}}");
  DebugLines::Get().Shown = true;
  DebugLines::Get().Draw({-6, 0, -4}, {6, 0, -4}, Color(0, 0, 0, 1));
  // Fitted before the shot, because Seen must project for the same size as the frame it reads.
  Application::Get().FitWindow({800, 800});
  Shoot();

  EXPECT_THAT(Seen({0, 1, 0}), Is(0.5F, 0, 0.5F));
  EXPECT_THAT(Seen({4, 3, 0}), Is(0, 1, 0));
  EXPECT_THAT(Seen({0, 1, 5}), Is(0.5F, 0.5F, 0.5F));
  // The particle lies below both lines, but is drawn on top and adds its green to their purple.
  EXPECT_THAT(Seen({-4, 0.5F, 0}), Is(0.5F, 1, 0.5F));
  EXPECT_THAT(Seen({0, 0, -4}), Is(0, 0, 0));
}

TEST_F(RendererTest, ARunTimeMeshAndASkinFollowTheirChanges) {
  auto& fan = Spawn("{MeshFilter: {}, MeshRenderer: {color: '#0000ff'}}");
  // Keeps a second owner of the mesh that the filter holds, so that later edits reach the drawn
  // one. It is still empty for the first shot, which must cope with that.
  const auto mesh = fan.RequireComponent<MeshFilter>().SharedMesh = std::make_shared<Mesh>();
  Spawn(R"(
SkinnedMeshRenderer: {model: {parts: [{box: 1, bone: Hand, color: '#ff0000', glow: true}]}}
children: [{name: Hand, at: [0, 1, 2]}])");
  Shoot();
  EXPECT_THAT(Seen({0, 1, 2}), Is(1, 0, 0));

  mesh->Edit() = {{{{-8, 1, -1}}, {{-5, 1, 2}}, {{-2, 1, -1}}}, {0, 1, 2}};
  Object("Hand").GetTransform().SetPosition({0, 1, -2});
  Shoot();
  EXPECT_THAT(Seen({-5, 1, 0}), Is(0, 0, 1));
  EXPECT_THAT(Seen({0, 1, -2}), Is(1, 0, 0));
  // The box must have left its old place, not merely appeared at the new one.
  EXPECT_THAT(Seen({0, 1, 2}), Is(1, 1, 1));
}

TEST_F(RendererTest, AntiAliasingSoftensEdgesWithAsManySamplesAsTheDeviceHas) {
  // The turn makes the edges cross the pixels at a slant, so that partly covered pixels exist.
  // With shadows off, any grey comes from smoothing alone.
  Spawn(
      "{rotation: 20, MeshRenderer: {model: {parts: [{plane: 8, at: [0, 1, 0]}]}, "
      "color: '#000000', castShadows: false}}");
  const auto greys = [this](int samples) {
    Renderer::Get().SetAntiAliasing(samples);
    Shoot();
    std::set<float> found;
    for (int i = 0; i < 200 * 200; ++i) found.insert(frame.At(i % 200, i / 200).r);
    return found.size();
  };

  // Without smoothing only black and white remain. The request for 99 samples is brought down to
  // 8, which allows several shades in between.
  EXPECT_EQ(greys(0), 2);
  EXPECT_GT(greys(99), 3);
  EXPECT_EQ(Renderer::Get().AntiAliasing(), 8);
}

TEST_F(RendererTest, TheScreenOverlayIsTexturedClippedAndSavedTheRightWayUp) {
  Texture texture(1, 2);
  Bitmap red(1, 1);
  red.Bytes = {255, 0, 0, 255};
  // Only the first of the two texels is written. The other must let the floor show through in the
  // lower half.
  texture.Write(0, 0, red);
  // The subscription lasts as long as this variable. It is declared after the texture and
  // therefore ends before the texture is destroyed.
  const auto overlay = Renderer::Get().DrawScreenOverlay.Subscribe([&](Painter& painter) {
    // Screen y grows upward while texture rows start at the top, so y = 200 is paired with row 0.
    // The clip then cuts away the right half.
    const PaintVertex corners[] = {
        {{0, 200, 0}, {0, 0}}, {{200, 200, 0}, {1, 0}}, {{0, 0, 0}, {0, 1}}, {{200, 0, 0}, {1, 1}}};
    const std::uint32_t quad[] = {0, 1, 2, 2, 1, 3};
    painter.SetClip(PixelRect{0, 0, 100, 200});
    painter.Draw(corners, quad, &texture);
  });

  Renderer::Get().Capture().SavePng(dataFolder.Path() / "frame.png");
  frame = Bitmap::Load(dataFolder.Path() / "frame.png");

  EXPECT_EQ(frame.At(50, 10), Color(1, 0, 0, 1));
  EXPECT_THAT(Vec3(frame.At(50, 190)), Is(1, 1, 1));
  EXPECT_THAT(Vec3(frame.At(150, 10)), Is(1, 1, 1));
  EXPECT_THROW(frame.SavePng(dataFolder.Path() / "no/folder.png"), std::runtime_error);
}

TEST_F(RendererTest, AWindowWiderThanTallShowsTheScreenInAColumnOverTheBackdrop) {
  Application& application = Application::Get();
  application.FitWindow({400, 200});
  SceneObject& column = Spawn(
      "ScreenColumn: {shape: [1, 2], bottom: '#ff0000', top: '#0000ff', edge: '#00ff00', "
      "edgeWidth: 2}");
  // A shape of 1 to 2 in a height of 200 is 100 wide, which leaves (400 - 100) / 2 = 150 on each
  // side.
  EXPECT_EQ(application.ScreenSize, Vec2(100, 200));
  EXPECT_EQ(application.ScreenOrigin, Vec2(150, 0));
  Shoot();

  ASSERT_EQ(frame.Width, 400);
  EXPECT_THAT(Vec3(frame.At(200, 100)), Is(1, 1, 1));
  // These are the outermost pixels of the edges, which cover 148 to 149 and 250 to 251, just
  // outside the column.
  for (const int x : {148, 251}) EXPECT_THAT(Vec3(frame.At(x, 100)), Is(0, 1, 0)) << x;
  for (const int x : {20, 380}) {
    EXPECT_THAT(Vec3(frame.At(x, 0)), Is(0, 0, 1)) << x;
    EXPECT_THAT(Vec3(frame.At(x, 199)), Is(1, 0, 0)) << x;
  }

  // Without it, the screen is the window again.
  column.SetActive(false);
  EXPECT_EQ(application.ScreenSize, Vec2(400, 200));
  Shoot();
  EXPECT_THAT(Vec3(frame.At(20, 100)), Is(1, 1, 1));
}

}  // namespace
