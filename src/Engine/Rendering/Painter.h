#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Core/Math.h"

namespace Engine {

class Texture;

struct PaintVertex {
  Vec3 Position{0};
  Vec2 Uv{0};
  Color Tint{1};  ///< Multiplies the texture; its alpha is straight.
};

/// Screen pixels, counted from the bottom left.
struct PixelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const PixelRect&) const = default;
};

enum class Blend { Alpha, Additive };

/// Paints unlit triangles, seen from both sides, in the order given. Consecutive calls with one
/// texture and the same settings become one draw call. Settings last until the end of the layer.
class Painter {
 public:
  /// From vertex positions to clip space.
  virtual void SetTransform(const Mat4& toClip) = 0;
  /// Nothing is painted outside the rectangle.
  virtual void SetClip(std::optional<PixelRect> clip) = 0;
  /// Whether solid things in front hide the paint. Only the world layer has any.
  virtual void SetDepthTest(bool test) = 0;

  /// Three indices make a triangle. No texture counts as white.
  virtual void Draw(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                    Texture* texture, Blend blend = Blend::Alpha) = 0;

 protected:
  ~Painter() = default;
};

}  // namespace Engine
