#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A typeface under "fonts". Its measures are in ems and do not depend on the size at which it is
/// drawn, so that a text breaks and fits alike on every screen.
class Font {
 public:
  struct Glyph {
    /// White, cut to its ink; no pixels for a blank.
    Bitmap Pixels;
    /// The middle of the ink from the pen, in pixels, y up.
    Vec2 Center{0};
  };

  /// The world's one copy, opened when first asked for. Throws when it cannot be.
  static Font& Get(std::string_view name);

  explicit Font(std::string_view name);
  ~Font();

  float Advance(char32_t code) const;
  float Kerning(char32_t left, char32_t right) const;
  float CapitalHeight() const;

  /// With an outline above 0, a stroke that reaches so many pixels beyond the glyph's edge.
  Glyph Draw(char32_t code, int emPixels, int outline);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces;
};

}  // namespace Engine
