/*
 * Builds the cone's mesh from rays cast at its two edges and just beside the places where
 * obstacles begin, end or cross the rim. Draw casts them, sorts their ends by angle, makes them
 * relative to the eye, traces an outline and turns that into local space. Each step hands its
 * result on in a member vector, so the order is fixed.
 */
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Representation/Gameplay/FOV/Cones/ConeMeshGenerator.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void OptimizedFov::Describe(MemberTable& members) {
  ConeView::Describe(members);
  members.Field("minRadius", MinRadius);
  members.Field("radius", Radius);
  members.Field("maxAngleStep", MaxAngleStep);
  members.Field("meshAccuracy", MeshAccuracy);
  members.Field("layerMask", LayerMask);
  members.Inject("camera", camera);
}

void OptimizedFov::OnLateFrame() {
  if (renderer && camera && IsMeshInFrustum(*renderer, *camera)) Draw();
}

bool OptimizedFov::IsMeshInFrustum(const MeshRenderer& mesh, const Camera& view) const {
  // The box has no height, like a cone painted on the ground.
  return view.ViewFrustum().Intersects({mesh.GetTransform().Position(), {Radius, 0, Radius}});
}

void OptimizedFov::Draw() {
  CastRays();
  // Sorting has to come before the subtraction below, because GetAngle takes the position off each
  // point itself.
  RadiallySortPoints(rayEnds, GetTransform().Position());
  for (Vec3& end : rayEnds) end -= GetTransform().Position();
  TraceOutline();
  const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
  // A fourth component of 0 leaves out the translation, which went when the eye was subtracted;
  // only rotation and scale are undone here.
  for (Vec3& point : outline) point = toLocal * Vec4(point, 0);
  ConeMeshGenerator::CreateConeOfViewMesh(*meshFilter, outline, MinRadius, Radius, VertexColor);
}

void OptimizedFov::CastRays() {
  constexpr float BesideCorner = 0.02F;
  const Vec3 eye = GetTransform().Position();
  const Vec3 forward = GetTransform().Forward();
  const Vec3 up = GetTransform().Up();
  const auto cast = [&](Vec3 direction) { rayEnds.push_back(Look(direction, Radius, LayerMask)); };

  rayEnds.clear();
  cast(AngleAxis(-ViewAngle / 2, Axis::Up) * forward);
  for (const Vec3 edge : GetVisibleEdgesFromColliders(eye)) {
    // The offset lies square to the line of sight, so that one ray can end on the box while its
    // twin slips past the corner. The order of the casts does not matter, since Draw sorts their
    // ends.
    const Vec3 aside = Normalized(glm::cross(edge - eye, up)) * BesideCorner;
    cast(edge - eye + aside);
    cast(edge - eye - aside);
  }
  cast(AngleAxis(ViewAngle / 2, Axis::Up) * forward);
}

std::span<const Vec3> OptimizedFov::GetVisibleEdgesFromColliders(Vec3 viewpoint) {
  std::array<Collider*, 128> buffer;
  edges.clear();
  for (const Collider* obstacle : Physics::OverlapSphere(viewpoint, Radius, LayerMask, buffer)) {
    const Bounds box = obstacle->WorldBounds();
    // The floor is in every cone's reach, and hides nothing.
    if (box.Max().y < viewpoint.y) continue;
    // All four corners are taken, even those behind the box: a ray towards a hidden one simply
    // ends at whatever stands before it.
    const auto corners = GetBoundingBoxCorners(box, viewpoint);
    edges.insert(edges.end(), corners.begin(), corners.end());
    AddRimCrossings(box, viewpoint);
  }
  FilterPointsByAngle(edges, viewpoint, GetTransform().Forward(), ViewAngle);
  return edges;
}

/// A long wall can cut the cone with no corner in sight, and the rim would then run through it.
void OptimizedFov::AddRimCrossings(const Bounds& box, Vec3 viewpoint) {
  // Clamping picks the side that faces the viewer on each axis. A gap of 0 means that the viewer
  // is within the box's span there and faces no such side; at Radius or more the side is out of
  // reach.
  const Vec3 nearest = glm::clamp(viewpoint, box.Min(), box.Max());
  for (const auto& [across, along] : {std::pair{0, 2}, std::pair{2, 0}}) {
    const float gap = std::abs(nearest[across] - viewpoint[across]);
    if (gap == 0 || gap >= Radius) continue;
    const auto addIfOnSide = [&](float offset) {
      Vec3 point = viewpoint;
      point[across] = nearest[across];
      point[along] += offset;
      const bool onSide = std::abs(point[along] - box.Center[along]) < box.Extents[along];
      if (onSide) edges.push_back(point);
      return onSide;
    };
    // By Pythagoras: with a Radius of 10 and a wall 6 away, the rim meets the wall's plane 8 to
    // either side of the point straight across.
    const float halfChord = std::sqrt(Radius * Radius - gap * gap);
    const bool first = addIfOnSide(-halfChord);
    const bool second = addIfOnSide(halfChord);
    // Two neighbours on the rim would be joined by an arc.
    if (first && second) addIfOnSide(0);
  }
}

std::array<Vec3, 4> OptimizedFov::GetBoundingBoxCorners(const Bounds& bounds, Vec3 transformPos) {
  const Vec3 min = bounds.Min();
  const Vec3 max = bounds.Max();
  const float y = transformPos.y;
  return {Vec3(min.x, y, min.z), {max.x, y, min.z}, {min.x, y, max.z}, {max.x, y, max.z}};
}

void OptimizedFov::FilterPointsByAngle(std::vector<Vec3>& points, Vec3 position, Vec3 forward,
                                       float viewAngle) {
  // Both squares keep their sign, so that a cone may be wider than a half circle.
  const float cosine = std::cos(glm::radians(viewAngle / 2));
  // Compares squares, which saves a root for each point, and needs a forward of length 1. At 120
  // degrees the cosine is 0.5, so a point 2 away and 0.8 ahead gives 0.64 < 0.25 * 4 and is
  // dropped. At 240 degrees one 0.8 behind gives -0.64, which is not below -1, and stays.
  std::erase_if(points, [&](Vec3 point) {
    const float ahead = glm::dot(point - position, forward);
    return ahead * std::abs(ahead) < cosine * std::abs(cosine) * SquaredLength(point - position);
  });
}

float OptimizedFov::GetAngle(Vec3 point, Vec3 forward, Vec3 position) {
  return SignedAngle(forward, point - position, Axis::Up);
}

void OptimizedFov::RadiallySortPoints(std::span<Vec3> points, Vec3 viewPoint) {
  const Vec3 forward = GetTransform().Forward();
  byAngle.clear();
  // The angle is worked out once for each point, not at every comparison; the sorted points then
  // overwrite the span they came from.
  for (const Vec3 point : points) byAngle.emplace_back(GetAngle(point, forward, viewPoint), point);
  std::ranges::sort(byAngle, {}, &std::pair<float, Vec3>::first);
  std::ranges::transform(byAngle, points.begin(), &std::pair<float, Vec3>::second);
}

/// The ray ends and the outline are measured from the eye.
void OptimizedFov::TraceOutline() {
  outline.clear();
  // There is always a first end, because CastRays casts both edges of the cone whatever it finds
  // between them.
  Vec3 current = rayEnds.front();
  for (const Vec3 next : std::span(rayEnds).subspan(1)) {
    // With an accuracy of 0.2, two ends 0.1 apart become one point halfway, which is then compared
    // with the next end.
    if (glm::distance(current, next) < MeshAccuracy) {
      current = (current + next) / 2.F;
      continue;
    }
    outline.push_back(current);
    FillBetween(current, next);
    outline.push_back(next);
    current = next;
  }
}

void OptimizedFov::FillBetween(Vec3 from, Vec3 to) {
  const float angle = Angle(from, to);
  // An angle of 12 degrees with a step of 5 gives 3 segments of 4 degrees each. For an angle of 0
  // there are no segments, and the count of 1 prevents a division by zero.
  const int segments = static_cast<int>(std::ceil(angle / std::max(MaxAngleStep, 0.1F)));
  const float count = static_cast<float>(std::max(segments, 1));
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // Two ends on the rim are joined by an arc, all others by a straight line, as along a wall or
  // the edge of a shadow.
  const bool onRim =
      std::abs(fromLength - Radius) < MeshAccuracy && std::abs(toLength - Radius) < MeshAccuracy;

  // The turn always goes to the right, which fits only because the ends are sorted from left to
  // right.
  const Quat step = AngleAxis(angle / count, Axis::Up);
  Vec3 direction = Normalized(from);
  for (int segment = 0; segment <= segments; ++segment, direction = step * direction) {
    const float share = static_cast<float>(segment) / count;
    outline.push_back(onRim ? direction * Lerp(fromLength, toLength, share)
                            : Lerp(from, to, share));
  }
}

}  // namespace Representation::Gameplay::FOV
