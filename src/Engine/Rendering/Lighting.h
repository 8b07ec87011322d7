#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// One sun, and ambient light of three colours: from the sky on what faces up, from the equator on
/// what faces sideways, from the ground on what faces down. Shadows fall on the plane y = 0.
struct Lighting {
  Color SkyColor{0.6F, 0.62F, 0.7F, 1};
  Color EquatorColor{0.5F, 0.5F, 0.56F, 1};
  Color GroundColor{0.35F, 0.33F, 0.33F, 1};
  Color SunColor{0.5F, 0.47F, 0.38F, 1};
  /// The way its light travels, of any length. A sun near or below the horizon casts no shadows.
  Vec3 SunDirection{0.5F, -1, 0.35F};

  /// How far a shadow falls along x and z for each metre of height; nothing when none is cast.
  std::optional<Vec2> ShadowSlope() const;

  void Describe(MemberTable& members);
};

/// Gives the scene its lighting when it is enabled.
class Daylight final : public Component {
 public:
  void Describe(MemberTable& members) override { lighting.Describe(members); }

 private:
  void OnEnable() override;

  Lighting lighting;
};

}  // namespace Engine
