#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

/// Puts the camera on its object where its virtual camera says. It acts only when asked, so that
/// the game chooses the moment at which everything else has moved.
class CameraBrain final : public Component {
 public:
  /// Call it once a frame.
  void ManualUpdate();

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  Ref<Camera> camera;
  Ref<VirtualCamera> virtualCamera;
};

}  // namespace Engine
