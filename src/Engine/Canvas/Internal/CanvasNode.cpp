/*
 * Carries placement, clip, alpha and touchability down a canvas's tree. `Root` starts at the
 * canvas and each `Child` copies its parent's node and then applies the object's own components,
 * so siblings do not affect one another.
 */
#include "Engine/Canvas/Internal/CanvasNode.h"

#include "Engine/Canvas/ScrollView.h"

namespace Engine {

CanvasNode CanvasNode::Root(const Canvas& canvas) {
  CanvasNode root{&canvas.Object(), {canvas.Area()}};
  root.ApplyOwnComponents();
  return root;
}

std::optional<CanvasNode> CanvasNode::Of(SceneObject& object) {
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    return canvas->IsRunning() ? std::optional(Root(*canvas)) : std::nullopt;
  }
  const auto parent = object.Parent() ? Of(*object.Parent()) : std::nullopt;
  // Climbs to the nearest canvas first and then takes the same `Child` steps down, so one inactive
  // object on the way yields nothing.
  return parent ? parent->Child(object) : std::nullopt;
}

std::optional<CanvasNode> CanvasNode::Child(SceneObject& child) const {
  if (!child.ActiveSelf() || child.GetComponent<Canvas>()) return std::nullopt;
  CanvasNode node = *this;
  node.Object = &child;
  node.Place = Place.OfChild(child);
  node.ApplyOwnComponents();
  return node;
}

void CanvasNode::ApplyOwnComponents() {
  if (const auto* group = Object->GetComponent<CanvasGroup>(); group && group->Enabled()) {
    Alpha *= Clamp01(group->Alpha);
    CatchesTouches = CatchesTouches && group->BlocksRaycasts;
  }
  if (Object->GetComponent<RectClip>() || Object->GetComponent<ScrollView>()) {
    const Rect own = Place.ToCanvas(Place.Area);
    // Clips only narrow: a clip inside another keeps just their overlap.
    Clip = own.Intersection(Clip.value_or(own));
  }
}

}  // namespace Engine
