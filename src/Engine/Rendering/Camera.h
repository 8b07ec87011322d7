#pragma once

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The six planes around what a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// Never false for a box that shows; may be true for one just beyond a corner.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes;
};

/// A perspective view along its object's forward axis, filling the screen. The frame is drawn
/// through the camera that was enabled last. None of this needs a display.
///
/// Viewport points run from 0 to 1 and screen points in pixels, both from the bottom left. Their z
/// is the distance ahead of the camera, negative for what lies behind it.
class Camera final : public Component {
 public:
  /// From the bottom edge to the top, in degrees.
  float FieldOfView = 60;
  float NearClip = 0.5F;
  float FarClip = 200;
  /// Shows where nothing is drawn.
  Color Background{0.05F, 0.06F, 0.08F, 1};

  /// Width over height.
  static float Aspect();

  Mat4 WorldToClip() const;
  Frustum ViewFrustum() const { return Frustum(WorldToClip()); }

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// The ray starts on the near plane, and its direction has length 1.
  Ray ViewportPointToRay(Vec2 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  void Describe(MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height of the view, one metre ahead.
  Vec2 HalfView() const;
};

}  // namespace Engine
