/*
 * Drags, and the glide after them, change only the two normalized positions; the late frame step
 * then turns those into the content's anchored position. Positions set from outside therefore take
 * the same path as a drag.
 */
#include "Engine/Canvas/ScrollView.h"

#include <cmath>

#include "Engine/Scene/Scene.h"

namespace Engine {

void ScrollView::OnLink() {
  // The late frame step measures the content with `RectIn(window)`, which holds only for a direct
  // child.
  if (!content || content->Object().Parent() != &Object()) ThrowMissing("child", "content");
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = draggedThisFrame = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) { dragging = true; }

void ScrollView::OnDrag(const PointerEvent& event) {
  // Mapping both ends of the move gives the distance in the content's own units.
  const Vec2 distance =
      content->ScreenToLocal(event.Position) - content->ScreenToLocal(event.Position - event.Delta);
  draggedThisFrame += distance;
  MoveContentBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

void ScrollView::OnLateFrame() {
  constexpr float GlideDecay = 4;
  constexpr float SlowestGlide = 10;
  const float seconds = Time::UnscaledDelta();
  if (dragging && seconds > 0) {
    // At 60 frames a second the speed goes a third of the way to the latest one. A pointer held
    // still pulls it towards 0, so letting go then starts no glide.
    velocity = Lerp(velocity, draggedThisFrame / seconds, 20 * seconds);
  } else if (glm::length(velocity) > SlowestGlide) {
    MoveContentBy(velocity * seconds);
    velocity *= std::exp(-GlideDecay * seconds);
  }
  draggedThisFrame = Vec2(0);

  const Rect window = Placement::Of(Object()).Area;
  const Vec2 overhang = Overhang();
  const Vec2 scrolled(Clamp01(HorizontalNormalizedPosition),
                      1 - Clamp01(VerticalNormalizedPosition));
  // With 200 of overhang and a horizontal position of 0.25, the content's left edge belongs 50
  // left of the window's. The vertical position is flipped because it counts from the top, while
  // the rectangles are placed by their bottom edge.
  const Vec2 correction = window.Min - overhang * scrolled - content->RectIn(window).Min;
  for (const int axis : {0, 1}) {
    if (overhang[axis] > 0) content->AnchoredPosition[axis] += correction[axis];
  }
}

void ScrollView::MoveContentBy(Vec2 distance) {
  const Vec2 overhang = Overhang();
  if (overhang.x > 0) {
    // Content pulled right shows more of its left, so the position falls: 50 out of 200 takes 0.5
    // to 0.25.
    HorizontalNormalizedPosition = Clamp01(HorizontalNormalizedPosition - distance.x / overhang.x);
  }
  if (overhang.y > 0) {
    VerticalNormalizedPosition = Clamp01(VerticalNormalizedPosition + distance.y / overhang.y);
  }
}

Vec2 ScrollView::Overhang() const { return content->Size() - Placement::Of(Object()).Area.Size(); }

void ScrollView::Describe(MemberTable& members) {
  members.Field("content", content);
  members.Field("draggable", draggable);
}

}  // namespace Engine
