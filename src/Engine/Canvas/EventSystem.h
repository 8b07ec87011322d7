#pragma once

#include <optional>
#include <vector>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Lets the screen canvas on its object be touched. All points and rectangles here are in pixels,
/// from the bottom left of the screen. Nothing needs to have been drawn.
class GraphicRaycaster final : public Component {
 public:
  /// The frontmost object, over all canvases, that catches a touch there; or null.
  static SceneObject* Raycast(Vec2 pixel);

  /// The part of an object that is on the screen and not clipped away, provided that a tap in the
  /// middle of it would reach the object. Nothing when it is hidden, faded out or covered.
  static std::optional<Rect> ReachableRect(SceneObject& object);

  struct Tappable {
    Ref<Selectable> Control;
    Rect Area;
  };
  /// Every button and toggle that would answer a tap now, back to front.
  static std::vector<Tappable> FindTappable();
};

/// Turns fingers into the calls of `PointerHandler`. One is needed for any canvas to answer.
class EventSystem final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Finger {
    int id = 0;
    Vec2 pressedAt{0};
    Vec2 draggedTo{0};
    /// What the finger may drag.
    Ref<PointerHandler> landedOn;
    /// Empty for a finger that landed beside the screen, which presses nothing.
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragged;
  };

  void Press(int id, Vec2 pixel);
  void Move(int id, Vec2 pixel);
  void Lift(int id, Vec2 pixel, bool cancelled);

  std::vector<Finger> fingers;
  Subscriptions subscriptions;
};

}  // namespace Engine
