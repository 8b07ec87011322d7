#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Pipeline/Gl.h"

namespace Engine {

class Gpu;

/// Gathers paint until a setting changes. One program and one blend function serve all of it: with
/// colours multiplied by their alpha, additive paint is paint that has no alpha.
class BatchPainter final : public Painter {
 public:
  explicit BatchPainter(Gpu& device) : device(device) {}

  void BeginLayer(const Mat4& toClip, bool hasDepth);
  /// Draws what has been gathered.
  void Flush();

  void SetTransform(const Mat4& toClip) override { Change(transform, toClip); }
  void SetClip(std::optional<PixelRect> value) override { Change(clip, value); }
  void SetDepthTest(bool test) override { Change(depthTest, test && layerHasDepth); }
  void Draw(std::span<const PaintVertex> newVertices, std::span<const std::uint32_t> newIndices,
            Texture* newTexture, Blend blend) override;

 private:
  template <class T>
  void Change(T& setting, const T& value) {
    if (setting != value) Flush();
    setting = value;
  }

  Gpu& device;
  Gl::Program program{"PaintVertex", "PaintFragment"};
  GLint toClipUniform = program.Find("toClip");
  Gl::TriangleBuffer buffer{3, 2, 4};

  Mat4 transform{1};
  std::optional<PixelRect> clip;
  bool layerHasDepth = false;
  bool depthTest = false;
  Ref<Texture> texture;
  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace Engine
