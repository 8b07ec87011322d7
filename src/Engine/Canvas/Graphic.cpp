/*
 * Builds the quads of a graphic and keeps them between frames. `Mesh` returns the kept mesh while
 * its inputs are unchanged; otherwise it has the subclass refill it and lets the enabled effects
 * on the same object rewrite the vertices in component order.
 */
#include "Engine/Canvas/Graphic.h"

#include "Engine/Canvas/Internal/PictureCache.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void CanvasMesh::AddQuad(const Rect& rect, const Picture& picture, Color color) {
  if (rect.IsEmpty()) return;
  // Goes round the rectangle from the bottom left by way of the top left.
  // `CanvasSystem::PaintMesh` relies on four vertices in this order for each page.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    Vertices.push_back({rect.At(corner), picture.Uv.At(corner), color});
  }
  Pages.push_back(picture.Page);
}

const CanvasMesh& Graphic::Mesh(const Rect& area, float pixelsPerUnit) {
  // The picture cache's generation is an input, because the quads hold pages and coordinates that
  // came from it.
  const Inputs inputs{area, Color, pixelsPerUnit, GetSystem<PictureCache>().Generation()};
  if (!dirty && inputs == builtFrom && !IsStale()) return cached;

  dirty = false;
  builtFrom = inputs;
  cached.Vertices.clear();
  cached.Pages.clear();
  BuildMesh(cached, area, pixelsPerUnit);
  for (const auto& component : Object().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->Enabled()) effect->ModifyMesh(cached.Vertices, area);
  }
  return cached;
}

void Graphic::Describe(MemberTable& members) {
  members.Field("color", Color);
  members.Field("blocksPointer", BlocksPointer);
}

void MeshEffect::SetVerticesDirty() {
  if (auto* graphic = Object().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine
