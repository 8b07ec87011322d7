/*
 * Lists the enabled canvases and paints them when the renderer asks. `PaintTree` walks each one by
 * `CanvasNode` steps, `PaintGraphics` fetches the mesh of each visible graphic, and `PaintMesh`
 * sends it to the painter. A `Pass` holds what stays the same for a whole canvas: the painter, the
 * map to its space and the density. The vertex and index buffers are shared by all draws and
 * refilled for each.
 */
#include "Engine/Canvas/Internal/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Internal/PictureCache.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 1.F / 255;

// Rounds on a logarithmic scale: 90 becomes 64 and 100 becomes 128.
float NearestPowerOfTwo(float value) { return std::exp2(std::round(std::log2(value))); }

PixelRect ToPixelRect(const glm::mat3& toPixels, const Rect& rect) {
  // The third component is 1 for a point and 0 for a size, so the map's origin shifts the corner
  // but not the extent.
  const Vec3 min = toPixels * Vec3(rect.Min, 1);
  const Vec3 size = glm::max(toPixels * Vec3(rect.Size(), 0), 0.F);
  return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace

CanvasSystem::CanvasSystem() {
  Renderer& renderer = Renderer::Get();
  subscriptions += renderer.DrawWorldOverlay.Subscribe(
      [this](Painter& painter, const Camera& camera) { PaintWorld(painter, camera); });
  subscriptions +=
      renderer.DrawScreenOverlay.Subscribe([this](Painter& painter) { PaintScreen(painter); });
  subscriptions += renderer.DrawFinished.Subscribe([] { GetSystem<PictureCache>().Trim(); });
}

void CanvasSystem::Add(Canvas& canvas) {
  auto& list = canvas.Space == CanvasSpace::Screen ? onScreen : inWorld;
  // Goes behind those of equal order in the list, so of two such canvases the one enabled later is
  // drawn later and touched first.
  list.insert(std::ranges::upper_bound(list, canvas.Order, {}, &Canvas::Order), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
  // `Space` may have changed since `Add`, so both lists are searched; a pointer left behind would
  // outlive its canvas.
  std::erase(onScreen, &canvas);
  std::erase(inWorld, &canvas);
}

void CanvasSystem::PaintScreen(Painter& painter) {
  for (const Canvas* canvas : onScreen) {
    const PlaneMap map = canvas->ToScreen();
    const glm::mat3 toPixels(Vec3(map.Right, 0), Vec3(map.Up, 0), Vec3(map.Origin, 0));
    PaintTree({painter, toPixels, canvas->PixelsPerUnit(), true}, CanvasNode::Root(*canvas),
              Color(1));
  }
  // The painter would otherwise keep the clip of the last graphic drawn.
  painter.SetClip(std::nullopt);
}

void CanvasSystem::PaintWorld(Painter& painter, const Camera& camera) {
  if (inWorld.empty()) return;
  const Frustum view = camera.ViewFrustum();
  for (const Canvas* canvas : inWorld) {
    const glm::mat3 plane = canvas->ToWorld(camera);
    const float unit = glm::length(plane[0]);
    // Children may hang over the canvas's edge, hence the generous reach.
    const float reach = 1 + glm::length(canvas->Area().Size()) * unit;
    if (!view.Intersects({plane[2], Vec3(reach)})) continue;

    // Pixels per unit are measured by projecting the canvas's origin and a point one unit to the
    // camera's right. Going along the camera's axis keeps the density up when the canvas is seen
    // at a slant.
    const Vec3 oneUnitAcross = plane[2] + camera.GetTransform().Right() * unit;
    const float density = std::abs(camera.WorldToScreenPoint(oneUnitAcross).x -
                                   camera.WorldToScreenPoint(plane[2]).x);
    // Written as a negation so that NaN is turned away as well as zero.
    if (!(density > 0) || !std::isfinite(density)) continue;
    painter.SetDepthTest(!canvas->OnTop);
    // Coarse steps, or every move of the camera would have the glyphs drawn anew.
    PaintTree({painter, plane, NearestPowerOfTwo(density)}, CanvasNode::Root(*canvas), Color(1));
  }
  painter.SetDepthTest(true);
}

void CanvasSystem::PaintTree(const Pass& pass, CanvasNode node, Color tint) {
  // Alpha is only ever multiplied by 0..1 on the way down, so nothing below can be more visible.
  if (node.Alpha < FaintestAlpha) return;
  if (const auto* control = node.Object->GetComponent<Selectable>()) {
    // Scales about the control's centre: with a scale of 0.94 and a centre at 100, the origin
    // moves by 6, and 100 * 0.94 + 6 is 100 again. The node is a copy that only painting sees, so
    // the children sink too while hit testing keeps the full size.
    const float scale = control->DrawnScale();
    node.Place.ToCanvas = node.Place.ToCanvas *
                          PlaneMap{{scale, 0}, {0, scale}, node.Place.Area.Center() * (1 - scale)};
    tint *= control->DrawnTint();
  }
  // The node's alpha already includes that of its ancestors. It is therefore applied here and left
  // out of the tint handed down, or it would count twice.
  PaintGraphics(pass, node, tint * Color(1, 1, 1, node.Alpha));
  for (const auto& child : node.Object->Children()) {
    if (const auto childNode = node.Child(*child)) PaintTree(pass, *childNode, tint);
  }
}

void CanvasSystem::PaintGraphics(const Pass& pass, const CanvasNode& node, Color tint) {
  const PlaneMap& toCanvas = node.Place.ToCanvas;
  // Skips only this object's own graphics; children may lie elsewhere and are still visited.
  if (node.Clip && node.Clip->Intersection(toCanvas(node.Place.Area)).IsEmpty()) return;

  for (const auto& component : node.Object->Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->Enabled() || graphic->Color.a * tint.a < FaintestAlpha) continue;
    if (pass.clips) {
      pass.painter.SetClip(node.Clip ? std::optional(ToPixelRect(pass.toPainter, *node.Clip))
                                     : std::nullopt);
    }
    // A pop or a pulse reuses the pixels of the size at rest.
    const float magnified = NearestPowerOfTwo(std::max(glm::length(toCanvas.Up), 1.F));
    // A graphic that throws costs only its own drawing; the rest of the canvas goes on.
    try {
      PaintMesh(pass, graphic->Mesh(node.Place.Area, pass.pixelsPerUnit * magnified), toCanvas,
                tint);
    } catch (...) {
      Log::Exception(std::current_exception(), node.Object->Path());
    }
  }
}

void CanvasSystem::PaintMesh(const Pass& pass, const CanvasMesh& mesh, const PlaneMap& toCanvas,
                             Color tint) {
  const auto& pictures = GetSystem<PictureCache>();
  // Each run of quads on one page becomes one draw. Pages 0, 0, 1, 0 make three, since merging the
  // separated runs would change what covers what.
  for (std::size_t quad = 0; quad < mesh.Pages.size();) {
    const int page = mesh.Pages[quad];
    vertices.clear();
    indices.clear();
    for (; quad < mesh.Pages.size() && mesh.Pages[quad] == page; ++quad) {
      // Two triangles for each quad. The indices go in before its vertices, so `vertices.size()`
      // is still its first corner: the second quad of a run gets 4, 5, 6, 4, 6, 7.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
      for (const CanvasVertex& vertex : std::span(mesh.Vertices).subspan(quad * 4, 4)) {
        vertices.push_back(
            {pass.toPainter * Vec3(toCanvas(vertex.Position), 1), vertex.Uv, vertex.Color * tint});
      }
    }
    pass.painter.Draw(vertices, indices, pictures.Page(page));
  }
}

}  // namespace Engine
