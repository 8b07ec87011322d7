#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class TextLabel;
}  // namespace Engine

namespace Representation::Gameplay::FOV {

/// The label of the pooled effect "DamageNumber". It faces the camera, and grows with the damage.
class DamageNumber final : public Engine::Component {
 public:
  /// Sets the damage and the camera, and shows them at once: the label still has the look of its
  /// last use when it leaves the pool.
  void Show(float damage, Engine::Ref<Engine::Camera> mainCamera);

  void Describe(Engine::MemberTable& members) override;

  float Damage = 0;
  Engine::Ref<Engine::Camera> MainCamera;

 private:
  void OnFrame() override;

  Engine::Ref<Engine::Transform> container;
  Engine::Ref<Engine::TextLabel> label;
  /// From damage to size. It sets both the label's scale and its font size.
  Engine::Curve scaleCurve = Engine::Curve::Constant(1);
};

}  // namespace Representation::Gameplay::FOV
