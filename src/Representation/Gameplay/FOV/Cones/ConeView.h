#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Representation::Gameplay::FOV {

/// What both kinds of vision cone share. Rays leave from this object; the mesh is that of the first
/// renderer on it or below it, so a cone can look out at eye height and be painted on the ground.
class ConeView : public Engine::Component {
 public:
  float ViewAngle = 120;  ///< Of the whole cone, in degrees.
  Engine::Color VertexColor{1};
  Engine::Ref<Engine::MeshRenderer> renderer;

  /// The level direction at an angle from a heading.
  static Engine::Vec3 DirFromAngleXZ(float angleInDegrees, float localAngleY);

  void Describe(Engine::MemberTable& members) override;

 protected:
  void OnLink() override;
  void OnStart() override;

  /// Where a ray from this object ends: at an obstacle, or at its full length.
  Engine::Vec3 Look(Engine::Vec3 direction, float length, Engine::LayerMask obstacles) const;

  Engine::Ref<Engine::MeshFilter> meshFilter;

 private:
  Engine::TextureAsset texture;
};

}  // namespace Representation::Gameplay::FOV
