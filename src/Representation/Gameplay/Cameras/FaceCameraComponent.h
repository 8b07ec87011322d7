#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
}

/// A billboard: its object faces the same way as the camera.
class FaceCameraComponent final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Injected<Engine::Camera> targetCamera;
};
