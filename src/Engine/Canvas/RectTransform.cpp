/*
 * Works out where an object lies by walking up its parents to the nearest canvas and composing one
 * placement per level on the way back down. Each step fits the child's rectangle into its parent's
 * area, moves the origin to the child's pivot and multiplies its pose onto the map so far. No
 * result is stored, so a query costs the whole walk and sees the current fields.
 */
#include "Engine/Canvas/RectTransform.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

PlaneMap PoseInPlane(const Transform& transform, Vec2 origin) {
  const Quat rotation = transform.LocalRotation();
  const Vec3 scale = transform.LocalScale();
  return {Vec2(rotation * Axis::Right) * scale.x, Vec2(rotation * Axis::Up) * scale.y,
          origin + Vec2(transform.LocalPosition())};
}

}  // namespace

Placement Placement::Of(const SceneObject& object) {
  // The nearest canvas ends the walk, even when it has parents of its own.
  if (const auto* canvas = object.GetComponent<Canvas>()) return {canvas->Area()};
  if (!object.Parent()) return {};
  return Of(*object.Parent()).OfChild(object);
}

Placement Placement::OfChild(const SceneObject& child) const {
  const auto* rectTransform = child.GetComponent<RectTransform>();
  const Rect rect = rectTransform ? rectTransform->RectIn(Area) : Area;
  const Vec2 pivot = rectTransform ? rect.At(rectTransform->PivotFraction()) : rect.Center();
  // `rect` is in the parent's space; taking the pivot off puts the pivot at 0 in the child's.
  return {{rect.Min - pivot, rect.Max - pivot},
          ToCanvas * PoseInPlane(child.GetTransform(), pivot)};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Rect anchored = Inset.Inside({parent.At(Anchors.Min), parent.At(Anchors.Max)});
  // Anchored across a parent from -100 to 100, a `SizeDelta` of -20 gives 180, from -90 to 90
  // about a central pivot. The clamp keeps a large negative delta from turning the rectangle
  // inside out.
  const Vec2 size = glm::max(anchored.Size() + SizeDelta, 0.F);
  const Vec2 corner = anchored.At(PivotFraction()) + AnchoredPosition - size * PivotFraction();
  return {corner, corner + size};
}

Rect RectTransform::LocalRect() const { return Placement::Of(Object()).Area; }

Vec2 RectTransform::CanvasPosition() const { return Placement::Of(Object()).ToCanvas.Origin; }

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
  const auto* canvas = Object().GetComponentInParent<Canvas>();
  if (!canvas) ThrowMissing("canvas above", Name());
  return (canvas->ToScreen() * Placement::Of(Object()).ToCanvas).Unmap(pixel);
}

Vec2 RectTransform::ViewportToLocal(Vec2 point) const {
  return ScreenToLocal(point * Application::Get().ScreenSize);
}

void RectTransform::Describe(MemberTable& members) {
  members.Field("anchor", Anchors);
  members.Field("pivot", Pivot);
  members.Field("position", AnchoredPosition);
  members.Field("size", SizeDelta);
  members.Field("margin", Inset);
}

}  // namespace Engine
