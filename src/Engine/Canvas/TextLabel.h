#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Rect.h"
#include "Engine/Canvas/Sprite.h"

namespace Engine {

class TextLayout;

/// UTF-8 text, made smaller where it would not fit its rectangle. `<sprite index=0>` and
/// `<sprite name="Coin">` stand for one of the label's sprites; any other tag is shown as written.
class TextLabel final : public Graphic {
 public:
  /// The height of the font's em, in canvas units.
  float FontSize = 44;

  const std::string& Text() const { return text; }
  /// Setting the same text again costs only the comparison.
  void SetText(std::string_view value);

  /// Whether the text spills out of its rectangle even at its smallest.
  bool Overflows() const;
  /// The height of the em as it is drawn, in canvas units: less than `FontSize` where the text
  /// shrinks to fit.
  float ShownSize() const;
  /// The part of its rectangle that the text takes as it is drawn, in its own space; empty when it
  /// has no text.
  Rect TextArea() const;

  void Describe(MemberTable& members) override;

 protected:
  void OnLink() override;
  void BuildMesh(CanvasMesh& mesh, const Rect& area, float pixelsPerUnit) override;
  bool IsStale() const override { return FontSize != builtFontSize; }

 private:
  TextLayout LayOut(const Rect& area) const;

  std::string text;
  std::string font = "Play-Bold";
  Anchor align;
  bool wrap = false;
  /// The smallest fraction of the font size that it shrinks to; 1 keeps the size.
  float shrink = 0.5F;
  float outline = 0;
  Engine::Color outlineColor{0, 0, 0, 1};
  Vec2 shadow{0};
  Engine::Color shadowColor{0, 0, 0, 0.4F};
  std::vector<Sprite> sprites;
  float builtFontSize = 0;
};

}  // namespace Engine
