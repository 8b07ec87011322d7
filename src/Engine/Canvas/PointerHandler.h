#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// What one finger does. Points are in pixels, from the bottom left of the screen.
struct PointerEvent {
  /// Never negative, and different for each finger that is down.
  int PointerId = 0;
  Vec2 Position{0};
  /// Since the last event of this finger's drag.
  Vec2 Delta{0};
};

/// A component that catches the touches in its object's rectangle, and those that a graphic below
/// it catches. Every `OnPointerDown` is followed by a click or an exit, never both, unless the
/// handler has been switched off in between.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The finger was lifted over this handler, also at the end of this handler's own drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// The finger was lifted elsewhere, was cancelled, or began to drag a handler further up.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

  /// A drag goes to the nearest handler, from the pressed one upward, that wants it. It stays with
  /// that handler wherever the finger goes.
  virtual bool WantsDrags() const { return false; }
  /// The position is where the finger came down; an `OnDrag` to where it is now follows at once.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace Engine
