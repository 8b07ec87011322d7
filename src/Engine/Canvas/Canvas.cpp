/*
 * Sizes a canvas and maps its units to pixels or world space. On the screen everything follows
 * from `PixelsPerUnit`: `Area` divides the window by it and `ToScreen` multiplies by it, so the
 * area always maps onto the whole window. Between `OnEnable` and `OnDisable` the canvas is listed
 * with `CanvasSystem`, which asks for these values anew on each pass.
 */
#include "Engine/Canvas/Canvas.h"

#include <algorithm>

#include "Engine/Canvas/Internal/CanvasSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

/// A minimised window may have no size at all.
Vec2 UsableScreenSize() { return glm::max(Application::Get().ScreenSize, 1.F); }

}  // namespace

Rect Canvas::Area() const {
  if (Space == CanvasSpace::Screen) return Rect::Around({}, UsableScreenSize() / PixelsPerUnit());
  const auto* rectTransform = Object().GetComponent<RectTransform>();
  return rectTransform ? rectTransform->RectIn({}) : Rect{};
}

float Canvas::PixelsPerUnit() const {
  // The smaller ratio wins, so that the reference size fits both ways. A 1920 x 1080 window gives
  // 1.78 and 0.5625 for 1080 x 1920; at 0.5625 the area is about 3413 x 1920 units.
  const Vec2 fit = UsableScreenSize() / glm::max(ReferenceSize, 1.F);
  return std::min(fit.x, fit.y);
}

PlaneMap Canvas::ToScreen() const {
  const float scale = PixelsPerUnit();
  return {{scale, 0}, {0, scale}, UsableScreenSize() / 2.F};
}

glm::mat3 Canvas::ToWorld(const Camera& camera) const {
  const Transform& transform = GetTransform();
  const Quat rotation = FaceCamera ? camera.GetTransform().Rotation() : transform.Rotation();
  // The floor keeps a zero `UnitsPerMetre` from dividing by zero.
  const Vec3 unit = transform.Scale() / std::max(UnitsPerMetre, 1e-3F);
  return {rotation * Axis::Right * unit.x, rotation * Axis::Up * unit.y, transform.Position()};
}

void Canvas::Describe(MemberTable& members) {
  members.Field("space", Space);
  members.Field("order", Order);
  members.Field("referenceSize", ReferenceSize);
  members.Field("unitsPerMetre", UnitsPerMetre);
  members.Field("faceCamera", FaceCamera);
  members.Field("onTop", OnTop);
}

void Canvas::OnEnable() { GetSystem<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() { GetSystem<CanvasSystem>().Remove(*this); }

void CanvasGroup::Describe(MemberTable& members) {
  members.Field("alpha", Alpha);
  members.Field("interactable", Interactable);
  members.Field("blocksRaycasts", BlocksRaycasts);
}

}  // namespace Engine
