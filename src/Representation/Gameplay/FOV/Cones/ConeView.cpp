/*
 * Holds what vision cones have in common: it finds the mesh components on or below its object,
 * puts the texture on the material, and casts single rays that end at the first obstacle.
 */
#include "Representation/Gameplay/FOV/Cones/ConeView.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Utils/Math/MathUtils.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void ConeView::Describe(MemberTable& members) {
  members.Field("viewAngle", ViewAngle);
  members.Field("vertexColor", VertexColor);
  members.Field("texture", texture);
}

Vec3 ConeView::DirFromAngleXZ(float angleInDegrees, float localAngleY) {
  // Both angles are in degrees and simply add up: 30 on an object turned by 90 gives the direction
  // for 120.
  return Utils::Math::MathUtils::AngleToVector(angleInDegrees + localAngleY);
}

void ConeView::OnLink() {
  renderer = Object().GetComponentInChildren<MeshRenderer>();
  meshFilter = Object().GetComponentInChildren<MeshFilter>();
}

void ConeView::OnStart() {
  if (renderer) renderer->Material.MainTexture = texture;
}

Vec3 ConeView::Look(Vec3 direction, float length, LayerMask obstacles) const {
  const Ray ray{GetTransform().Position(), Normalized(direction)};
  const auto hit = Physics::Raycast(ray, length, obstacles);
  // With a length of 10, a wall 4 away gives the point at 4, and open ground gives the point at
  // 10, so the caller gets a world position either way.
  return hit ? hit->Point : ray.At(length);
}

}  // namespace Representation::Gameplay::FOV
