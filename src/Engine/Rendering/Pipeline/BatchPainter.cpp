/*
 * Collects triangles in memory and sends them to the device as one draw call when a setting or
 * texture changes, or when Flush is called. BeginLayer discards what is still gathered, so the
 * owner must flush before starting another layer.
 */
#include "Engine/Rendering/Pipeline/BatchPainter.h"

#include <algorithm>

#include "Engine/Rendering/Pipeline/Gpu.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

// The buffer is declared as 3, 2 and 4 floats and filled with raw bytes, so the struct must have
// no padding.
static_assert(sizeof(PaintVertex) == 9 * sizeof(float));

void BatchPainter::BeginLayer(const Mat4& toClip, bool hasDepth) {
  vertices.clear();
  indices.clear();
  transform = toClip;
  clip.reset();
  layerHasDepth = hasDepth;
  depthTest = hasDepth;
}

void BatchPainter::Draw(std::span<const PaintVertex> newVertices,
                        std::span<const std::uint32_t> newIndices, Texture* newTexture,
                        Blend blend) {
  if (newIndices.empty()) return;
  Change(texture, Ref<Texture>(newTexture));
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (PaintVertex vertex : newVertices) {
    const float alpha = Clamp01(vertex.Tint.a);
    // Half-transparent white becomes (0.5, 0.5, 0.5, 0.5), or (0.5, 0.5, 0.5, 0) when additive,
    // which leaves the whole background in place beneath it.
    vertex.Tint = Color(Vec3(vertex.Tint) * alpha, blend == Blend::Additive ? 0 : alpha);
    vertices.push_back(vertex);
  }
  for (const std::uint32_t index : newIndices) indices.push_back(first + index);
}

void BatchPainter::Flush() {
  if (indices.empty()) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Gl::Switch(GL_DEPTH_TEST, depthTest);
  Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
  // OpenGL rejects a negative scissor size, so such a clip becomes an empty one that hides
  // everything.
  if (clip) glScissor(clip->X, clip->Y, std::max(clip->Width, 0), std::max(clip->Height, 0));

  program.Use();
  Gl::Set(toClipUniform, transform);
  device.Bind(texture.Get());
  buffer.Fill(std::as_bytes(std::span(vertices)), indices, GL_STREAM_DRAW);
  buffer.Draw();
  device.Statistics.Count(indices.size());
  vertices.clear();
  indices.clear();
}

}  // namespace Engine
