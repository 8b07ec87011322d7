#pragma once

#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// A window onto a larger child, which it clips and moves. Along an axis on which the content fits,
/// the content stays where it was put.
class ScrollView final : public PointerHandler {
 public:
  /// 0 shows the left edge of the content and 1 its right. Applied late in each frame.
  float HorizontalNormalizedPosition = 0;
  /// 0 shows the top of the content and 1 its bottom.
  float VerticalNormalizedPosition = 0;

  bool WantsDrags() const override { return draggable; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Describe(MemberTable& members) override;
  /// After the layout groups, which give the content its size.
  int ExecutionOrder() const override { return 1100; }

 protected:
  void OnLink() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void MoveContentBy(Vec2 distance);
  Vec2 Overhang() const;

  Ref<RectTransform> content;
  bool draggable = true;
  bool dragging = false;
  Vec2 draggedThisFrame{0};
  /// Canvas units a second: the content glides on after a flick.
  Vec2 velocity{0};
};

}  // namespace Engine
