#pragma once

#include <vector>

#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Something to tap. With all below it, it sinks under a finger and greys while it is out of use.
class Selectable : public PointerHandler {
 public:
  /// When false, it still catches touches but does nothing.
  bool Interactable = true;

  /// Running and interactable, and so is every `CanvasGroup` above it.
  bool IsInteractable() const;

  /// How it is drawn now. Neither affects where it can be touched.
  float DrawnScale() const;
  Color DrawnTint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Describe(MemberTable& members) override;

 protected:
  virtual void OnTapped() = 0;
  void OnDisable() override;

 private:
  void Release();
  /// 1 under a finger, falling to 0 shortly after.
  float Sunk() const;

  float pressedScale = 0.94F;
  Color pressedTint{0.85F, 0.85F, 0.85F, 1};
  Color disabledTint{0.6F, 0.6F, 0.6F, 1};
  int fingers = 0;
  float releaseTime = -1;
};

class Button final : public Selectable {
 public:
  Event<> OnClick;

 protected:
  void OnTapped() override { OnClick.Raise(); }
};

class ToggleGroup;

/// A switch. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle final : public Selectable {
 public:
  bool IsOn() const { return isOn; }
  /// Switching it on switches the rest of its group off.
  void SetIsOn(bool value);

  Event<bool> OnValueChanged;

  void Describe(MemberTable& members) override;

 protected:
  void OnLink() override;
  void OnWake() override;
  void OnTapped() override;

 private:
  bool isOn = false;
  /// Optional: active exactly while the toggle is on.
  Ref<SceneObject> checkmark;
  Ref<ToggleGroup> group;
};

/// Lets only one of the toggles below it be on.
class ToggleGroup final : public Component {
 public:
  /// When false, the first toggle that is shown is switched on whenever no shown one is.
  bool AllowSwitchOff = false;

  /// The toggle that is both shown and on, or null.
  Toggle* FirstActiveToggle() const;

  void Describe(MemberTable& members) override;

 protected:
  void OnLateFrame() override;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine
