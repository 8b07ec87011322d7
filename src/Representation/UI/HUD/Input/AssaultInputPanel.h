#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Canvas/PointerHandler.h"
#include "GameModel/Input/Input.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Engine {
class InputAction;
}

namespace Representation::UI::HUD::Input {

/// The whole screen as a controller: a drag anywhere brings a joystick under the finger, and any
/// other touch is a tap.
class AssaultInputPanel final : public Engine::PointerHandler {
 public:
  /// Of length 0 to 1.
  GameModel::Input<Engine::Vec2> Joystick;
  /// True while a finger holds the joystick.
  GameModel::Input<bool> JoystickTriggered;
  /// The last tap, 0..1 across the screen.
  GameModel::Input<Engine::Vec2> Tap;
  /// True from a tap to the end of that frame.
  GameModel::Input<bool> TapTriggered;

  float JoystickRange() const { return joystickRange; }

  void SetDisplacement(const Engine::PointerEvent& event);
  void DropDisplacement();
  Engine::Vec2 GetLocalPosition(const Engine::PointerEvent& event) const;
  static Engine::Vec2 GetViewportPosition(const Engine::PointerEvent& event);

  bool WantsDrags() const override { return true; }
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent& event) override { OnPointerUp(event); }
  void OnPointerExit(const Engine::PointerEvent& event) override { OnPointerUp(event); }

  void Describe(Engine::MemberTable& members) override;
  /// Before the actors, which read what it writes.
  int ExecutionOrder() const override { return -1000; }

 private:
  static constexpr int NoPointer = -1;

  void OnLink() override;
  void OnWake() override;
  void OnDisable() override { DropDisplacement(); }
  void OnFrame() override;
  void OnLateFrame() override;

  void OnPointerUp(const Engine::PointerEvent& event);
  /// Where the base goes for a drag from there, in the panel's own units.
  Engine::Vec2 ShownAt(Engine::Vec2 origin) const;
  void AnimateJoystick();

  /// Where the joystick rests. Like the base, it is a child of the panel.
  Engine::Ref<Engine::RectTransform> defaultAnchor;
  /// The base, anchored at the panel's centre, and the knob, anchored at the base's.
  Engine::Ref<Engine::RectTransform> joystickAnchor;
  Engine::Ref<Engine::RectTransform> joystickHandle;
  Engine::Ref<Engine::CanvasGroup> joystickCanvasGroup;
  /// The largest deflection, in canvas units.
  float joystickRange = 300;
  /// How quickly the pictures follow, per second.
  float interpolationSpeed = 40;
  /// From the deflection, 0..1, to the length of the output.
  Engine::Curve inputModulation = Engine::Curve::Linear(0, 0, 1, 1);

  Engine::Ref<Engine::RectTransform> rect;
  const Engine::InputAction* clickAction = nullptr;
  int holdingPointerId = NoPointer;
  /// Where the holding finger came down; the deflection counts from here.
  Engine::Vec2 dragOrigin{0};
  /// Where the base is shown.
  Engine::Vec2 anchorPosition{0};
  Engine::Vec2 displacedPosition{0};
  float currentAlpha = 0;
};

}  // namespace Representation::UI::HUD::Input
