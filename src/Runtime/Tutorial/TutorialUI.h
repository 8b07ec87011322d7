#pragma once

#include <string_view>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace Engine

namespace Runtime::Tutorial {

class TutorialTarget;

/// Makes the pointer throb.
class PointerAnimation final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Curve curve = Engine::Curve::Constant(1);
  float timeScale = 1;
};

}  // namespace Runtime::Tutorial

/// The tutorial's bubble of text.
class TutorialPopup final : public Engine::Component {
 public:
  void ShowPopup(std::string_view text);
  void HidePopup();
  /// Moves it to the half of the screen that a point of the canvas is not in.
  void KeepClearOf(Engine::Vec2 canvasPosition);

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Ref<Engine::TextLabel> textField;
};

/// The overlay that leaves only one zone of the screen open to touches, and points at it.
class TutorialUI final : public Engine::Component {
 public:
  TutorialPopup& Popup() const { return *popup; }

  /// From the centre of the canvas. A zone of no size blocks the whole screen.
  void SetTapZone(Engine::Vec2 canvasPosition, Engine::Vec2 tapZoneSize);
  void ClearTapZone();
  /// Keeps the zone on the target, and darkens the rest, until the zone is cleared.
  void SetTarget(Engine::Ref<Runtime::Tutorial::TutorialTarget> target);

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;

  /// These five are anchored at the bottom left of the canvas. The pointer is optional.
  Engine::Ref<Engine::RectTransform> pointer;
  Engine::Ref<Engine::RectTransform> topBlocker;
  Engine::Ref<Engine::RectTransform> bottomBlocker;
  Engine::Ref<Engine::RectTransform> leftBlocker;
  Engine::Ref<Engine::RectTransform> rightBlocker;
  /// Over the blockers: it fades them in while there is a target to look at.
  Engine::Ref<Engine::CanvasGroup> shade;
  Engine::Ref<TutorialPopup> popup;
  Engine::Injected<Engine::RectTransform> mainCanvas;
  Engine::Ref<Runtime::Tutorial::TutorialTarget> tutorialTarget;
};
