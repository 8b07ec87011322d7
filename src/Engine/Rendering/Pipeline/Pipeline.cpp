/*
 * Runs a frame from clearing to reading back its pixels. BeginFrame readies the targets, and
 * DrawWorld gathers the visible items and draws ground, solids, shadows and translucents, in that
 * order. BeginScreen then resolves any multisampling and starts a layer measured in pixels,
 * FrameScreen can set the result within a larger window, and EndFrame draws the remaining paint.
 * The device, the painter and the draw list are shared by all these steps, so paint must be
 * flushed before the target changes.
 */
#include "Engine/Rendering/Pipeline/Pipeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// A box that holds a thing's shadow as well.
Bounds WithShadow(const Bounds& box, Vec2 slope) {
  // The shadow of the box's top lies furthest out, shifted by slope times height: a top at 2 and a
  // slope of (0.5, 0) move it by 1 along x. Below the ground the height counts as 0, so nothing
  // shifts backwards.
  const float height = std::max(box.Max().y, 0.F);
  const Vec3 far(box.Center.x + slope.x * height, 0, box.Center.z + slope.y * height);
  return United(box, {far, Vec3(box.Extents.x, 0, box.Extents.z)});
}

void AddDebugLines(DrawList& list) {
  static const Material look{.OnTop = true};
  constexpr float HalfWidth = 0.025F;
  list.BeginStroke(look, list.EyePosition);
  for (const auto& line : DebugLines::Get().Lines()) {
    const Vec3 half = (line.To - line.From) / 2.F;
    // At right angles to both the line and the view toward it, so the quad turns its broad side to
    // the eye. The whole line is 0.05 wide.
    const Vec3 side = Normalized(glm::cross(half, list.EyePosition - line.From)) * HalfWidth;
    list.AddQuad(line.From + half, side, half, line.Tint);
  }
}

}  // namespace

// Every program has been compiled by now, and the compiler holds on to megabytes.
Pipeline::Pipeline() { glReleaseShaderCompiler(); }

void Pipeline::BakeScenery(std::span<Drawable* const> drawables, const Lighting& light) {
  scenery.emplace(drawables, light);
}

void Pipeline::BeginFrame(Vec2 screenSize, int wantedSamples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  // Wanting 8 samples where the device allows 4 gives 4; wanting 1 or fewer gives 0, which means
  // no multisampled target.
  const int newSamples = wantedSamples > 1 ? std::min(wantedSamples, mostSamples) : 0;
  // A framebuffer with a side of zero is incomplete, so each side is at least one pixel.
  const glm::ivec2 newSize = glm::max(glm::ivec2(screenSize), 1);
  if (!frame || newSize != size || newSamples != samples) {
    size = newSize;
    samples = newSamples;
    // Both old targets go before new ones are made, so that old and new do not take up memory
    // together.
    frame.reset();
    multisampled.reset();
    if (samples > 0) multisampled.emplace(size, samples, true);
    // The world is drawn straight into this target when there is no multisampling, and only then
    // does it need depth.
    frame.emplace(size, 0, samples == 0);
  }
  device.BeginFrame();
  painter.BeginLayer(Mat4(1), false);
  (multisampled ? multisampled : frame)->Bind();
}

void Pipeline::Clear(Color background) {
  // Clearing obeys the scissor and the depth mask, and the painter may have left either one
  // restricting it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Painter& Pipeline::DrawWorld(const Camera& camera, const Lighting& light,
                             std::span<Drawable* const> drawables) {
  // The view and the shade texture below come from the scenery, so an empty one is baked if there
  // is none.
  if (!scenery) BakeScenery({}, light);
  Gather(camera, light, drawables);
  const View view{camera.WorldToClip(), light, scenery->ShadePlacement()};

  Clear(camera.Background);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  device.Bind(&scenery->Shade());
  DrawGround(view);
  glFlush();
  DrawSolids(view);
  glEnable(GL_BLEND);
  // Shadows and translucents are still hidden by solids in front, but must not hide one another
  // through the depth buffer.
  glDepthMask(GL_FALSE);
  if (light.ShadowSlope()) DrawShadows(view);
  DrawTranslucents(view);

  painter.BeginLayer(view.ToClip, true);
  list.Paint(painter);
  // Painting the list may have changed the setting; the caller gets the painter with the test on.
  painter.SetDepthTest(true);
  return painter;
}

Painter& Pipeline::BeginScreen() {
  // Remaining world paint must land in the multisampled target before that is resolved into the
  // plain one.
  painter.Flush();
  if (multisampled) multisampled->CopyTo(frame->Name());
  const Vec2 pixels(size);
  constexpr float AnyDepth = 1e5F;
  // One unit is one pixel, from the bottom left. The wide depth range keeps vertices with any z
  // within 1e5 from being clipped.
  painter.BeginLayer(glm::ortho(0.F, pixels.x, 0.F, pixels.y, -AnyDepth, AnyDepth), false);
  return painter;
}

void Pipeline::FrameScreen(glm::ivec2 window, glm::ivec2 origin, const Backdrop& backdrop) {
  painter.Flush();
  // The picture fills the window exactly, so no surround is needed and an earlier one is released.
  if (window == size) {
    windowed.reset();
    return;
  }
  if (!windowed || window != windowSize) {
    windowSize = window;
    windowed.emplace(windowSize, 0, false);
  }
  windowed->Bind();
  // The backdrop covers the whole window, so it is painted before the picture is copied over it.
  PaintBackdrop(backdrop, origin);
  frame->CopyTo(windowed->Name(), origin);
  windowed->Bind();
}

void Pipeline::PaintBackdrop(const Backdrop& backdrop, glm::ivec2 origin) {
  const Vec2 window(windowSize);
  const Vec2 low(origin);
  const Vec2 high = low + Vec2(size);
  constexpr float AnyDepth = 1;
  painter.BeginLayer(glm::ortho(0.F, window.x, 0.F, window.y, -AnyDepth, AnyDepth), false);
  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
  const auto add = [&](Vec2 from, Vec2 to, Color bottom, Color top) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({Vec3(from, 0), Vec2(0), bottom});
    vertices.push_back({Vec3(to.x, from.y, 0), Vec2(0), bottom});
    vertices.push_back({Vec3(to, 0), Vec2(0), top});
    vertices.push_back({Vec3(from.x, to.y, 0), Vec2(0), top});
    // Two triangles over the quad's four corners. The painter shifts indices within its own batch;
    // these count from the start of the local vertices.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  add(Vec2(0), window, backdrop.Bottom, backdrop.Top);
  const float edge = backdrop.EdgeWidth;
  // The edges stand just outside the picture and run the window's full height. With the picture
  // 1440 wide at x = 240, they end at 240 on the left and start at 1680 on the right.
  add({low.x - edge, 0}, {low.x, window.y}, backdrop.Edge, backdrop.Edge);
  add({high.x, 0}, {high.x + edge, window.y}, backdrop.Edge, backdrop.Edge);
  painter.Draw(vertices, indices, nullptr, Blend::Alpha);
  painter.Flush();
}

FrameStatistics Pipeline::EndFrame() {
  painter.Flush();
  // The last flush may have left a clip switched on, which would limit later clears and blits.
  glDisable(GL_SCISSOR_TEST);
  return device.Statistics;
}

Bitmap Pipeline::ReadBack() const {
  const glm::ivec2 shown = windowed ? windowSize : size;
  Bitmap picture(shown.x, shown.y);
  Shown().Bind();
  glReadPixels(0, 0, shown.x, shown.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes.data());
  // OpenGL counts rows from the bottom.
  const std::ptrdiff_t row = std::ptrdiff_t{4} * shown.x;
  // Swaps rows from the outside in: of five rows, 0 and 4 change places, then 1 and 3, and the
  // middle one stays.
  for (int y = 0; y < shown.y / 2; ++y) {
    const auto upper = picture.Bytes.begin() + y * row;
    std::swap_ranges(upper, upper + row, picture.Bytes.end() - (y + 1) * row);
  }
  return picture;
}

void Pipeline::Gather(const Camera& camera, const Lighting& light,
                      std::span<Drawable* const> drawables) {
  ground.clear();
  list.Clear();
  // The eye is set before anything is gathered, since the debug lines turn toward it and the
  // translucents are later sorted by it.
  list.EyePosition = camera.GetTransform().Position();
  list.EyeRotation = camera.GetTransform().Rotation();
  const Frustum frustum = camera.ViewFrustum();
  const Vec2 slope = light.ShadowSlope().value_or(Vec2(0));
  scenery->Gather(frustum, ground, list);
  for (const Drawable* drawable : drawables) {
    // Tests the box with its shadow, so that a thing out of sight is kept while its shadow may
    // still be seen.
    if (frustum.Intersects(WithShadow(drawable->WorldBounds(), slope))) drawable->Draw(list);
  }
  AddDebugLines(list);
}

void Pipeline::DrawGround(const View& view) {
  groundProgram.Begin(view);
  for (const auto& item : ground) groundProgram.Draw(device, item);
}

/// The stencil lets each pixel be darkened once, however many shadows overlap.
void Pipeline::DrawShadows(const View& view) {
  // Multiplies what is there by the shadow's colour. The first shadow to pass the depth test sets
  // the pixel's stencil to 1, and later ones fail: two shadows of 0.6 leave 0.6, not 0.36.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  shadowProgram.Begin(view);
  for (const auto& item : list.Shadows) shadowProgram.Draw(device, item);
  glDisable(GL_STENCIL_TEST);
}

void Pipeline::DrawSolids(const View& view) {
  // Dropping pixels defeats the early depth test, so only what needs it gets that program.
  for (const bool dithered : {false, true}) {
    const MeshProgram& program = dithered ? ditherProgram : litProgram;
    // Uniforms belong to their program, so the view has to be set for each of the two.
    program.Begin(view);
    for (const auto& item : list.Solids) {
      if ((item.Properties.Alpha < 1) == dithered) program.Draw(device, item);
    }
  }
}

void Pipeline::DrawTranslucents(const View& view) {
  std::erase_if(list.Translucents,
                [](const auto& item) { return item.Shape->Shape().Indices.empty(); });
  // Blending depends on order, so the farthest centre comes first: distances 3 and 5 have the keys
  // -9 and -25, and 5 is drawn first.
  std::ranges::sort(list.Translucents, {}, [this](const DrawList::Item& item) {
    const Vec3 center = item.Placement * Vec4(item.Shape->LocalBounds().Center, 1);
    return -SquaredLength(center - list.EyePosition);
  });
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  litProgram.Begin(view);
  for (auto& item : list.Translucents) {
    // Changes the gathered item itself, which is harmless because Gather clears the list before it
    // is filled again; drawing the same list twice would apply the alpha twice.
    item.Tint.a *= item.Properties.Alpha;
    litProgram.Draw(device, item);
  }
}

}  // namespace Engine
