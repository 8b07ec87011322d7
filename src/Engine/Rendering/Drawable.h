#pragma once

#include <cstddef>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// How something unlit is painted.
struct Material {
  TextureAsset MainTexture;
  Blend Blending = Blend::Alpha;
  /// Shows through whatever is in front.
  bool OnTop = false;
  /// Lower orders are painted first, and equal ones from far to near.
  int Order = 0;

  void Describe(MemberTable& members);
};

/// What one drawable changes about its look. An unknown name throws a `MissingError`.
struct PropertyBlock {
  /// "_Alpha": below 1, lit surfaces lose that share of their pixels and unlit ones fade.
  float Alpha = 1;
  /// "_DitherColor": the pixels that remain take on this colour as the alpha falls.
  Color DitherColor{0};

  void Clear() { *this = {}; }
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
};

/// The base of every component that shows in the world, which it does while it is running.
class Drawable : public Component {
 public:
  /// Multiplies all its colours.
  Color Tint{1};
  PropertyBlock Properties;

  /// Holds all that it draws.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what it shows to a frame. Called only when a frame is drawn.
  virtual void Draw(DrawList& list) const = 0;

  /// `static: true` in a file: scenery, which neither moves nor changes while it is enabled. All of
  /// it is merged into a few meshes, and its shadows are worked out once.
  bool IsStatic() const { return isStatic; }

  void Describe(MemberTable& members) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool isStatic = false;

 private:
  friend class Renderer;

  std::size_t slot = 0;
};

}  // namespace Engine
