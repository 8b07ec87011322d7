#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Rect.h"
#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/System.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class Font;

/// Draws sprites and glyphs into pixels the first time that each is shown at a size, and packs them
/// onto a few large textures so that a whole screen takes a few draw calls.
class PictureCache final : public System {
 public:
  struct Glyph {
    Picture Ink;
    /// From the pen, in ems; empty for a blank.
    Rect Area;
  };

  /// The scale is in screen pixels for each unit of the sprite's natural size. Nothing for a file
  /// that cannot be drawn, which is logged.
  std::optional<Picture> Find(const Sprite& sprite, float scale);
  /// The outline is in ems.
  const Glyph& Find(Font& font, char32_t code, float emPixels, float outline);

  /// Null for a negative page.
  Texture* Page(int page) const { return page < 0 ? nullptr : pages[page].get(); }

  /// Starts afresh when much has piled up, as it does while a window is being resized. Call it
  /// only between frames: pictures of an earlier generation are void.
  void Trim();
  int Generation() const { return generation; }

 private:
  struct Shelf {
    int page = 0;
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  Picture Pack(const Bitmap& pixels);
  Shelf& ShelfFor(int width, int height);
  int AddPage(int width, int height);

  std::map<std::tuple<const void*, int>, std::optional<Picture>> sprites;
  std::map<std::tuple<const void*, char32_t, int, int>, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<Shelf> shelves;
  std::size_t pixelsHeld = 0;
  int generation = 0;
};

}  // namespace Engine
