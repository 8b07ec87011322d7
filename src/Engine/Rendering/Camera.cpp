/*
 * Turns the camera's transform, field of view and clip distances into a projection, culling planes
 * and conversions between world, viewport and screen points. HalfView gives the view's slope at
 * distance 1, and both directions of conversion share it, so points and rays agree. Enabled
 * cameras wait in the renderer's list in the order they were enabled.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

/// A minimised window may report no size at all.
Vec2 UsableScreenSize() { return glm::max(Application::Get().ScreenSize, Vec2(1)); }

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
  // GLM stores columns, so the transpose makes rows[i] a row. A visible point has -w <= x, y, z <=
  // w in clip space, and each inequality becomes one plane.
  const Mat4 rows = glm::transpose(worldToClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
  return std::ranges::all_of(planes, [&box](Vec4 plane) {
    const Vec3 normal(plane);
    // Tests the corner furthest along the normal: for the plane x >= 0, a centre at -1 with extent
    // 2 gives 1 and passes.
    return glm::dot(normal, box.Center) + plane.w + glm::dot(glm::abs(normal), box.Extents) >= 0;
  });
}

float Camera::Aspect() {
  const Vec2 size = UsableScreenSize();
  return size.x / size.y;
}

Mat4 Camera::WorldToClip() const {
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                                   -GetTransform().Position());
  return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
  // Level with the camera there is no projection, and the division would be by zero.
  if (seen.z == 0) return {0.5F, 0.5F, 0};
  return {Vec2(seen) / (2 * seen.z * HalfView()) + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(UsableScreenSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // Still unnormalised, this is 1 deep, so multiplying by NearClip lands on the near plane.
  const Vec3 ahead = GetTransform().Rotation() * Vec3((point * 2.F - 1.F) * HalfView(), 1);
  return {GetTransform().Position() + ahead * NearClip, glm::normalize(ahead)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(point / UsableScreenSize());
}

void Camera::Describe(MemberTable& members) {
  members.Field("fieldOfView", FieldOfView);
  members.Field("nearClip", NearClip);
  members.Field("farClip", FarClip);
  members.Field("background", Background);
}

void Camera::OnEnable() { Renderer::Get().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Get().cameras, this); }

Vec2 Camera::HalfView() const {
  return Vec2(Aspect(), 1) * std::tan(glm::radians(FieldOfView) / 2);
}

}  // namespace Engine
