#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// What the player means, whichever device says it. Its value changes only at the start of a frame.
class InputAction {
 public:
  /// The value of a button, 0 or 1.
  float Value() const { return value.x; }
  /// The value of a stick or a point.
  Vec2 Vector() const { return value; }

  /// The value has left zero.
  Event<> Started;
  /// The value is back at zero.
  Event<> Canceled;

 private:
  friend class Input;

  void Set(Vec2 next);

  Vec2 value{0};
};

}  // namespace Engine
