#pragma once

#include <algorithm>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// While it is enabled, a window wider than tall shows the game as a screen of this shape and of
/// the window's height would, in a column at its middle, over a backdrop.
class ScreenColumn final : public Component {
 public:
  /// Width and height; only their ratio counts.
  Vec2 Shape{9, 16};
  Backdrop Beside;

  void Describe(MemberTable& members) override;

 private:
  void OnEnable() override { Apply(Shape.x / std::max(Shape.y, 1e-3F), Beside); }
  void OnDisable() override { Apply(0, {}); }
  static void Apply(float shape, const Backdrop& beside);
};

}  // namespace Engine
