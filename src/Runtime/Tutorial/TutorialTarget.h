#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Runtime::Tutorial {

class TutorialManager;

/// Something that the tutorial can point at: an element of the interface, or a thing in the world.
class TutorialTarget final : public Engine::Component {
 public:
  /// By default the name of its object.
  std::string TargetId;
  /// The size of the zone around it, in canvas units.
  Engine::Vec2 TapZone{0};

  /// From the centre of the main canvas.
  Engine::Vec2 GetCanvasPosition() const;
  /// Its object is active, and its middle is on the screen.
  bool CanBeTapped() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override;

  Engine::Injected<TutorialManager> tutorialManager;
  Engine::Injected<Engine::RectTransform> mainCanvasRect;
  Engine::Injected<Engine::Camera> mainCamera;
};

}  // namespace Runtime::Tutorial
