/*
 * Gathers the active children that have a rectangle and lines them up along one axis. Children are
 * moved by the offset from where they are now, so their anchors stay as they were.
 */
#include "Engine/Canvas/LayoutGroup.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Engine {

void LayoutGroup::Rebuild() {
  arranged.clear();
  for (const auto& child : Object().Children()) {
    auto* rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
    if (rect) arranged.push_back(rect);
  }
  Arrange(arranged);
}

void StackLayout::Arrange(std::span<RectTransform*> children) {
  if (children.empty() && !fit) return;
  const int along = direction == StackDirection::Right || direction == StackDirection::Left ? 0 : 1;
  // Placing always runs toward larger coordinates, so these two directions reverse the list
  // instead.
  if (direction == StackDirection::Left || direction == StackDirection::Down) {
    std::ranges::reverse(children);
  }

  // Starting one gap short leaves gaps only between children: sizes 30 and 50 with spacing 10 give
  // 90.
  float length = children.empty() ? 0 : -spacing;
  for (const RectTransform* child : children) length += child->SizeDelta[along] + spacing;
  if (fit) {
    // Set before the area is read below, since it changes this object's own size.
    Object().RequireComponent<RectTransform>().SizeDelta[along] = length + padding.Total()[along];
  }

  const Rect area = Placement::Of(Object()).Area;
  const Vec2 fraction = align.Center();
  const Vec2 line = padding.Inside(area).At(fraction);
  // A length of 90 centred in 200 starts at 100 - 45 = 55.
  float next = line[along] - length * fraction[along];
  for (RectTransform* child : children) {
    const Rect now = child->RectIn(area);
    Vec2 corner = line - now.Size() * fraction;
    corner[along] = next;
    child->AnchoredPosition += corner - now.Min;
    next += child->SizeDelta[along] + spacing;
  }
}

void StackLayout::Describe(MemberTable& members) {
  members.Field("direction", direction);
  members.Field("spacing", spacing);
  members.Field("padding", padding);
  members.Field("align", align);
  members.Field("fit", fit);
}

}  // namespace Engine
