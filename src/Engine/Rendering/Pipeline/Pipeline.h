#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Pipeline/BatchPainter.h"
#include "Engine/Rendering/Pipeline/Gpu.h"
#include "Engine/Rendering/Pipeline/MeshProgram.h"
#include "Engine/Rendering/Pipeline/Scenery.h"

namespace Engine {

class Camera;
struct Backdrop;

/// Everything that needs the graphics device, and the order of a frame: ground, solids, shadows,
/// translucent things, paint, and then the screen, which is not multisampled.
///
/// It is shaped by what a software renderer pays for, which is each visible triangle and each
/// program, far more than pixels or draw calls. So light is worked out per vertex, the scenery's
/// shadows are one texture, and only what moves casts a shadow of flattened triangles. It fills
/// pixels on other threads, but only once flushed: the ground, with its few triangles and many
/// pixels, goes first and keeps them busy while this thread works through the solids.
class Pipeline {
 public:
  Pipeline();

  void BakeScenery(std::span<Drawable* const> drawables, const Lighting& light);

  void BeginFrame(Vec2 screenSize, int wantedSamples);
  static void Clear(Color background);
  /// Each returns the painter for what goes over it.
  Painter& DrawWorld(const Camera& camera, const Lighting& light,
                     std::span<Drawable* const> drawables);
  Painter& BeginScreen();
  /// Sets the finished screen into a window this large, with its bottom left corner at this pixel,
  /// over the backdrop; a window of the screen's size is the screen itself.
  void FrameScreen(glm::ivec2 window, glm::ivec2 origin, const Backdrop& backdrop);
  FrameStatistics EndFrame();

  void CopyToWindow() const { Shown().CopyTo(0); }
  Bitmap ReadBack() const;

 private:
  const Gl::Target& Shown() const { return windowed ? *windowed : *frame; }
  void PaintBackdrop(const Backdrop& backdrop, glm::ivec2 origin);

  void Gather(const Camera& camera, const Lighting& light, std::span<Drawable* const> drawables);
  void DrawGround(const View& view);
  void DrawShadows(const View& view);
  void DrawSolids(const View& view);
  void DrawTranslucents(const View& view);

  Gpu device;
  BatchPainter painter{device};
  MeshProgram groundProgram{"GroundVertex", "GroundFragment"};
  MeshProgram shadowProgram{"ShadowVertex", "ShadowFragment"};
  MeshProgram litProgram{"LitVertex", "LitFragment"};
  MeshProgram ditherProgram{"LitVertex", "DitherFragment"};

  glm::ivec2 size{0};
  int samples = 0;
  std::optional<Gl::Target> frame;
  std::optional<Gl::Target> multisampled;
  /// The window's picture, when the screen does not fill it.
  std::optional<Gl::Target> windowed;
  glm::ivec2 windowSize{0};

  std::optional<Scenery> scenery;
  std::vector<DrawList::Item> ground;
  DrawList list;
};

}  // namespace Engine
