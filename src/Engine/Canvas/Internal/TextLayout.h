#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Canvas/Rect.h"
#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Font;

struct TextSettings {
  Rect Area;
  float Size = 0;
  float SmallestSize = 0;
  bool Wrap = false;
  /// Where the text lies in the area, and each line in the text, 0..1.
  Vec2 Align{0.5F};
};

/// Breaks a text into lines, shrinks it to fit, and says where each character goes.
class TextLayout {
 public:
  struct Item {
    char32_t Code = 0;
    /// Shown in place of a character.
    Sprite Icon;
    float Advance = 0;  ///< In ems.
    Vec2 Pen{0};        ///< On the baseline, in the area's units.
  };

  TextLayout(std::string_view text, const Font& font, std::span<const Sprite> sprites,
             const TextSettings& settings);

  std::span<const Item> Items() const { return items; }
  float Size() const { return size; }
  bool Fits() const { return fits; }
  /// What the lines take of the area, from the top of the first to the room below the last.
  Rect Bounds() const { return bounds; }
  Rect IconRect(const Item& item) const;

 private:
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
  };

  void Parse(std::string_view text, const Font& font, std::span<const Sprite> sprites);
  void Fit(const TextSettings& settings);
  void BreakLines(float widest);
  float BlockHeight() const;
  void Place(const TextSettings& settings);

  std::vector<Item> items;
  std::vector<Line> lines;
  float capitalHeight = 0;
  float size = 0;
  bool fits = true;
  Rect bounds;
};

}  // namespace Engine
