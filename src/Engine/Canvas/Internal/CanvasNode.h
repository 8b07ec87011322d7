#pragma once

#include <optional>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Rect.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// An object of a canvas, with all that it inherits from those above it. Drawing and hit testing
/// walk the tree by the same steps, so what is seen is what is touched.
struct CanvasNode {
  static CanvasNode Root(const Canvas& canvas);
  /// Nothing for an object that is inactive or on no canvas.
  static std::optional<CanvasNode> Of(SceneObject& object);

  /// Nothing for a child that is inactive, or is a canvas of its own.
  std::optional<CanvasNode> Child(SceneObject& child) const;

  SceneObject* Object = nullptr;
  Placement Place;
  /// In the canvas's space.
  std::optional<Rect> Clip;
  float Alpha = 1;
  bool CatchesTouches = true;

 private:
  void ApplyOwnComponents();
};

}  // namespace Engine
