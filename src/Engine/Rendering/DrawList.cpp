/*
 * Gathers a frame's unlit triangles in shared vertex and index arrays, where each stroke owns one
 * unbroken run of both. BeginStroke must come before anything is added, and EyePosition before
 * that, because the distance is measured there. Paint reorders the strokes, so add nothing more
 * until Clear.
 */
#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace Engine {

void DrawList::Clear() {
  Solids.clear();
  Translucents.clear();
  Shadows.clear();
  strokes.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::BeginStroke(const Material& material, Vec3 position) {
  strokes.push_back(
      {&material, SquaredLength(position - EyePosition), vertices.size(), indices.size()});
}

void DrawList::AddVertex(const PaintVertex& vertex) {
  vertices.push_back(vertex);
  ++strokes.back().VertexCount;
}

void DrawList::AddIndex(std::uint32_t index) {
  indices.push_back(index);
  ++strokes.back().IndexCount;
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color tint) {
  const auto first = static_cast<std::uint32_t>(strokes.back().VertexCount);
  AddVertex({center - right + up, {0, 0}, tint});
  AddVertex({center + right + up, {1, 0}, tint});
  AddVertex({center - right - up, {0, 1}, tint});
  AddVertex({center + right - up, {1, 1}, tint});
  for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) AddIndex(first + corner);
}

void DrawList::AddRung(const PaintVertex& left, const PaintVertex& right) {
  const auto first = static_cast<std::uint32_t>(strokes.back().VertexCount);
  AddVertex(left);
  AddVertex(right);
  if (first < 2) return;
  // Joins this pair to the two vertices before it, so a band's stroke should hold rungs alone. The
  // second rung has first = 2 and yields 0, 1, 2 and 2, 1, 3.
  for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) AddIndex(first - 2 + corner);
}

void DrawList::Paint(Painter& painter) {
  std::ranges::sort(strokes, {}, [](const Stroke& stroke) {
    // False sorts before true, so strokes on top come last. The first vertex breaks ties in the
    // order of adding, which this unstable sort would not keep.
    return std::tuple(stroke.Look->OnTop, stroke.Look->Order, -stroke.Distance, stroke.FirstVertex);
  });
  for (const Stroke& stroke : strokes) {
    painter.SetDepthTest(!stroke.Look->OnTop);
    painter.Draw(std::span(vertices).subspan(stroke.FirstVertex, stroke.VertexCount),
                 std::span(indices).subspan(stroke.FirstIndex, stroke.IndexCount),
                 stroke.Look->MainTexture.Get(), stroke.Look->Blending);
  }
}

}  // namespace Engine
