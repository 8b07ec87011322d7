/*
 * Redraws a cone from an evenly spaced fan of rays. Every late frame DrawFieldOfView has Cast send
 * each ray, brings its end into local space, limits its distance and hands the collected points to
 * the mesh generator.
 */
#include "Representation/Gameplay/FOV/Cones/FieldOfView.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Representation/Gameplay/FOV/Cones/ConeMeshGenerator.h"
#include "Utils/Math/MathUtils.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;
namespace MathUtils = Utils::Math::MathUtils;

void FieldOfView::Describe(MemberTable& members) {
  ConeView::Describe(members);
  members.Field("minViewRadius", MinViewRadius);
  members.Field("viewRadius", ViewRadius);
  members.Field("obstacleMask", obstacleMask);
  members.Field("helperStep", helperStep);
  members.Field("innerRadius", innerRadius);
  members.Field("pointMergeDistance", pointMergeDistance);
}

FOVHit FieldOfView::Cast(float angle) const {
  // Only the level part of the heading counts, so tilting the object does not tilt the fan.
  const float yaw = MathUtils::VectorToAngle(GetTransform().Forward() * Vec3(1, 0, 1));
  const Vec3 direction = DirFromAngleXZ(angle, yaw);
  return {Look(direction, ViewRadius, obstacleMask), direction};
}

void FieldOfView::DrawFieldOfView() {
  // Rounding in the sum must not cost the cone its right edge.
  constexpr float RightEdge = 1.0001F;
  points.clear();
  // With a step of 0.5 and a ViewAngle of 120 the rays go at -60, -30, 0, 30 and 60 degrees. The
  // floor of 0.01 keeps a step of 0 from looping for ever.
  for (float across = -1; across <= RightEdge; across += std::max(helperStep, 0.01F)) {
    const Vec3 local = GetTransform().InverseTransformPoint(Cast(across * ViewAngle / 2).Point);
    points.push_back(
        MathUtils::ClampMagnitude(local, ViewRadius, innerRadius + pointMergeDistance));
  }
  ConeMeshGeneratorJob::CreateConeOfViewMesh(*meshFilter, points, MinViewRadius, ViewRadius,
                                             VertexColor);
}

}  // namespace Representation::Gameplay::FOV
