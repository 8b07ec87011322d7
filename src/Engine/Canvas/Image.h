#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Sprite.h"

namespace Engine {

/// Left to right, bottom to top, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite tinted by the colour, or with no sprite a plain rectangle. A sprite with a slice rim is
/// stretched over the rectangle with its corners whole; any other is fitted into it.
class Image final : public Graphic {
 public:
  /// Makes a sprite without a rim cover the rectangle, whatever becomes of its proportions.
  bool Stretch = false;
  /// How large a sliced sprite's rim is drawn.
  float SliceScale = 1;
  FillMethod Fill = FillMethod::None;
  /// The part that is shown, 0..1, when there is a fill method.
  float FillAmount = 1;

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value);

  void Describe(MemberTable& members) override;

 protected:
  void BuildMesh(CanvasMesh& mesh, const Rect& area, float pixelsPerUnit) override;
  bool IsStale() const override { return FillAmount != builtFillAmount; }

 private:
  Sprite sprite;
  float builtFillAmount = 1;
};

}  // namespace Engine
