/*
 * Builds bands that face the camera: each renderer begins one stroke, then DrawPoint adds a rung
 * for each point and the list joins neighbouring rungs. A line reads the points it was given. A
 * trail records its own in OnLateFrame and draws from its object back to the oldest.
 */
#include "Engine/Rendering/Drawables/LineRenderer.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Ribbon::Describe(MemberTable& members) {
  Drawable::Describe(members);
  Material.Describe(members);
  members.Field("startWidth", StartWidth);
  members.Field("endWidth", EndWidth);
  members.Field("startColor", StartColor);
  members.Field("endColor", EndColor);
}

void Ribbon::DrawPoint(DrawList& list, Vec3 point, Vec3 direction, float along) const {
  // Square to both the band and the line to the eye, which turns the flat side to the camera.
  const Vec3 across = Normalized(glm::cross(Normalized(direction), list.EyePosition - point));
  const Vec3 side = across * Lerp(StartWidth, EndWidth, along) / 2.F;
  const Color tint = Lerp(StartColor, EndColor, along) * Tint * Color(1, 1, 1, Properties.Alpha);
  list.AddRung({point - side, {along, 0}, tint}, {point + side, {along, 1}, tint});
}

Bounds Ribbon::Widened(Bounds box) const {
  // Half the greater width is added on every axis, since the band may turn any way.
  return {box.Center, box.Extents + std::max(StartWidth, EndWidth) / 2};
}

Bounds LineRenderer::WorldBounds() const {
  // Starting at a real point keeps the origin out of the box.
  Bounds box{Points.empty() ? Vec3(0) : Points.front()};
  for (const Vec3 point : Points) box = United(box, {point});
  return Widened(Transformed(box, ToWorld()));
}

void LineRenderer::Draw(DrawList& list) const {
  const int count = static_cast<int>(Points.size());
  if (count < 2) return;
  const Mat4 toWorld = ToWorld();
  const auto point = [&](int i) {
    // With 4 looped points, -1 becomes 3 and 4 becomes 0; adding count first avoids a negative
    // remainder. An open line repeats its end points instead, so its end directions follow a
    // single segment.
    const int index = Loop ? (i + count) % count : std::clamp(i, 0, count - 1);
    return Vec3(toWorld * Vec4(Points[static_cast<std::size_t>(index)], 1));
  };
  // A loop takes one rung more, back at point 0, to close the band. At least two points means this
  // is never 0 as a divisor.
  const int last = Loop ? count : count - 1;
  list.BeginStroke(Material, point(0));
  for (int i = 0; i <= last; ++i) {
    DrawPoint(list, point(i), point(i + 1) - point(i - 1),
              static_cast<float>(i) / static_cast<float>(last));
  }
}

void LineRenderer::Describe(MemberTable& members) {
  Ribbon::Describe(members);
  members.Field("points", Points);
  members.Field("useWorldSpace", UseWorldSpace);
  members.Field("loop", Loop);
}

Mat4 LineRenderer::ToWorld() const {
  return UseWorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds box{GetTransform().Position()};
  for (const Point& point : points) box = United(box, {point.position});
  return Widened(box);
}

void TrailRenderer::Draw(DrawList& list) const {
  if (points.empty() || Lifetime <= 0) return;
  Vec3 ahead = GetTransform().Position();
  list.BeginStroke(Material, ahead);
  DrawPoint(list, ahead, points.front().position - ahead, 0);
  for (auto point = points.rbegin(); point != points.rend(); ++point) {
    // A point on top of the last rung, such as one just laid at the object, would give no
    // direction.
    if (IsZero(point->position - ahead)) continue;
    DrawPoint(list, point->position, point->position - ahead,
              Clamp01((Time::Now() - point->time) / Lifetime));
    ahead = point->position;
  }
}

void TrailRenderer::Describe(MemberTable& members) {
  Ribbon::Describe(members);
  members.Field("lifetime", Lifetime);
  members.Field("spacing", Spacing);
}

void TrailRenderer::OnLateFrame() {
  const float now = Time::Now();
  // Expiry comes first, so a trail at rest that loses its last point lays a new one at once.
  // Adding at the back keeps the oldest first, as drawing needs.
  std::erase_if(points, [&](const Point& point) { return now - point.time > Lifetime; });
  const Vec3 position = GetTransform().Position();
  if (points.empty() || glm::distance(points.back().position, position) > Spacing) {
    points.push_back({position, now});
  }
}

}  // namespace Engine
