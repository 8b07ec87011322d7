#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/FrameStatistics.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class Camera;
class Drawable;
class Painter;
class Pipeline;
class Surface;

/// What a window shows beside the screen, where the screen does not fill it: a gradient from the
/// bottom to the top, and a line along each side of the screen.
struct Backdrop {
  Color Bottom{0, 0, 0, 1};
  Color Top{0, 0, 0, 1};
  Color Edge{0, 0, 0, 1};
  float EdgeWidth = 0;  ///< In pixels.
};

/// Draws the world at `Application::ScreenSize`, and sets that screen into the window. Until a
/// frame is asked for it only keeps a list of what there is to draw: no graphics device is opened,
/// and drawing never changes the game.
class Renderer final : public System {
 public:
  static constexpr int MaxAntiAliasing = 8;

  static Renderer& Get() { return GetSystem<Renderer>(); }

  Renderer();
  ~Renderer() override;

  /// Draws on this surface, which must outlive the world. Without one, the first frame opens its
  /// own off screen. Throws once a frame has been drawn.
  void Attach(Surface& target);

  /// Draws a frame and presents it.
  void Draw();
  /// Draws a frame and reads it back.
  Bitmap Capture();

  /// Samples for each pixel, limited to 0..8; a device with fewer uses as many as it has.
  int AntiAliasing() const { return antiAliasing; }
  void SetAntiAliasing(int samples);

  /// Null when none is enabled.
  Camera* ActiveCamera() const { return cameras.empty() ? nullptr : cameras.back(); }
  const FrameStatistics& Statistics() const { return statistics; }

  Lighting Light;
  Backdrop Beside;

  /// After everything else in the world. The painter takes world positions, and tests depth.
  Event<Painter&, const Camera&> DrawWorldOverlay;
  /// Over the finished picture of the world. The painter takes pixels from the bottom left.
  Event<Painter&> DrawScreenOverlay;
  /// Last, with the frame still bound, for a library that calls OpenGL by itself.
  Event<> DrawFinished;

 private:
  friend class Camera;
  friend class Drawable;

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  void Compose();

  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;
  std::vector<Drawable*> scenery;
  bool sceneryChanged = false;
  Vec3 bakedSunDirection{0};
  int antiAliasing = 4;
  FrameStatistics statistics;

  std::unique_ptr<Surface> ownSurface;
  Surface* surface = nullptr;
  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace Engine
