#pragma once

#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;

enum class CanvasSpace { Screen, World };

/// The root of a tree of rectangles, drawn parents first and then the children in order. A canvas
/// inside another is a root of its own.
///
/// On the screen it covers the window, and is scaled so that its reference size just fits: it is
/// never smaller than that, and grows along the axis where the window has room to spare. In the
/// world it has the size of its `RectTransform`, lies in its transform's x-y plane, is read looking
/// along z, and takes no touches.
class Canvas final : public Component {
 public:
  CanvasSpace Space = CanvasSpace::Screen;
  /// A higher one is drawn later and touched first. Read when it is enabled, as is the space.
  int Order = 0;
  Vec2 ReferenceSize{1080, 1920};
  /// In the world only.
  float UnitsPerMetre = 100;
  /// In the world only: it is drawn square to the camera, however its transform is turned.
  bool FaceCamera = false;
  /// In the world only: walls and bodies in front of it do not hide it.
  bool OnTop = true;

  /// In canvas units, around the origin.
  Rect Area() const;
  /// Of a screen canvas.
  float PixelsPerUnit() const;
  /// From canvas units to pixels, counted from the bottom left.
  PlaneMap ToScreen() const;
  /// In the world: one canvas unit along x, one along y, and the origin, in world space, as this
  /// camera sees it.
  glm::mat3 ToWorld(const Camera& camera) const;

  void Describe(MemberTable& members) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades, disarms or lets touches through its object and everything below it.
class CanvasGroup final : public Component {
 public:
  /// At 0 nothing is drawn, but touches are still caught.
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;

  void Describe(MemberTable& members) override;
};

/// Nothing of its object, or below it, is seen or touched outside the object's rectangle.
class RectClip final : public Component {};

}  // namespace Engine
