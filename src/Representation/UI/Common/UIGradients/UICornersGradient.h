/*
 * Keeps four corner colours and the mesh effect that blends them over a graphic. The model is
 * plain data, built by its factories; whoever replaces it must call Refresh, which marks the
 * vertices dirty so that the new colours are applied.
 */
#pragma once

#include <span>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Core/Math.h"

namespace Representation::UI::Common::UIGradients {

struct Gradient4CornerModel {
  static Gradient4CornerModel FromColors(Engine::Color topLeft, Engine::Color topRight,
                                         Engine::Color bottomLeft, Engine::Color bottomRight) {
    // The members are declared clockwise from the bottom left, not in the order of the parameters,
    // so this list has to follow any change to their order.
    return {bottomLeft, topLeft, topRight, bottomRight};
  }
  static Gradient4CornerModel FromHorizontal(Engine::Color left, Engine::Color right) {
    return FromColors(left, right, left, right);
  }
  static Gradient4CornerModel FromVertical(Engine::Color top, Engine::Color bottom) {
    return FromColors(top, top, bottom, bottom);
  }

  void Describe(Engine::MemberTable& members);

  Engine::Color BottomLeft{1};
  Engine::Color TopLeft{1};
  Engine::Color TopRight{1};
  Engine::Color BottomRight{1};
};

/// Tints the graphic on its object with a blend of four corner colours.
class UICornersGradient final : public Engine::MeshEffect {
 public:
  // Until another model is set, the tint is black, with an alpha of 0.66 along the top and 0.8
  // along the bottom.
  Gradient4CornerModel Model =
      Gradient4CornerModel::FromVertical({0, 0, 0, 0.66F}, {0, 0, 0, 0.8F});

  /// To be called after the model has changed.
  void Refresh() { SetVerticesDirty(); }

  void ModifyMesh(std::span<Engine::CanvasVertex> vertices, const Engine::Rect& area) override;
  void Describe(Engine::MemberTable& members) override;
};

}  // namespace Representation::UI::Common::UIGradients
