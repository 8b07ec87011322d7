#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Representation::Gameplay::FOV {

/// Draws a circle with the line renderer beside it, flat on the ground however its parent turns.
class CircleRenderer final : public Engine::Component {
 public:
  float radius = 2;
  int segments = 100;  ///< At most 1000 count.

  void DrawCircle();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override { LieFlat(); }

  void LieFlat();

  Engine::Ref<Engine::LineRenderer> lineRenderer;
};

}  // namespace Representation::Gameplay::FOV
