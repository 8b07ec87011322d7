#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <span>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Internal/CanvasNode.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

class Camera;
struct CanvasMesh;

/// Knows the canvases that are running, and paints them when the renderer draws a frame.
class CanvasSystem final : public System {
 public:
  CanvasSystem();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  /// Back to front.
  std::span<Canvas* const> ScreenCanvases() const { return onScreen; }

 private:
  /// What holds for the painting of one whole canvas.
  struct Pass {
    Painter& painter;
    /// From canvas units to the painter's: the two axes and the origin.
    glm::mat3 toPainter;
    float pixelsPerUnit = 1;
    bool clips = false;
  };

  void PaintScreen(Painter& painter);
  void PaintWorld(Painter& painter, const Camera& camera);
  void PaintTree(const Pass& pass, CanvasNode node, Color tint);
  void PaintGraphics(const Pass& pass, const CanvasNode& node, Color tint);
  void PaintMesh(const Pass& pass, const CanvasMesh& mesh, const PlaneMap& toCanvas, Color tint);

  std::vector<Canvas*> onScreen;
  std::vector<Canvas*> inWorld;
  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
  Subscriptions subscriptions;
};

}  // namespace Engine
