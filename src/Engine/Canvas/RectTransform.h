#pragma once

#include <optional>

#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Where an object lies on its canvas. It is worked out when asked for, and never goes stale.
struct Placement {
  /// In the object's own space, whose origin is its pivot.
  Rect Area;
  /// From there to the canvas, whose origin is its centre.
  PlaneMap ToCanvas;

  static Placement Of(const SceneObject& object);
  /// The placement of one of its children.
  Placement OfChild(const SceneObject& child) const;
};

/// Gives a canvas object a rectangle relative to its parent's, in canvas units. An object without
/// one fills its parent. The `Transform` beside it adds an offset, a turn about z and a scale, all
/// about the pivot and unseen by layout groups, which makes them the things to animate.
class RectTransform final : public Component {
 public:
  /// The part of the parent that it hangs on and, where that has a length, stretches with.
  Anchor Anchors;
  /// Its origin, in fractions of itself. By default the middle of the anchors, so that a rectangle
  /// anchored in a corner lies inside that corner.
  std::optional<Vec2> Pivot;
  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition{0};
  /// Added to the size of the anchored part: along an axis that does not stretch, simply the size.
  Vec2 SizeDelta{0};
  /// Taken off the anchored part.
  Margin Inset;

  Vec2 PivotFraction() const { return Pivot.value_or(Anchors.Center()); }

  /// In its own space, whose origin is the pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }

  /// The rectangle that it takes in the space of a parent with this one.
  Rect RectIn(const Rect& parent) const;

  /// The pivot, from the centre of the canvas.
  Vec2 CanvasPosition() const;

  /// From pixels, counted from the bottom left of the screen, to its own space.
  Vec2 ScreenToLocal(Vec2 pixel) const;
  /// The same from 0..1 across the screen, as a camera gives it.
  Vec2 ViewportToLocal(Vec2 point) const;

  void Describe(MemberTable& members) override;
};

}  // namespace Engine
