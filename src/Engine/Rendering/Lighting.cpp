/*
 * Works out how the sun slants shadows, and hands a component's lighting to the renderer.
 */
#include "Engine/Rendering/Lighting.h"

#include "Engine/Data/Read.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

std::optional<Vec2> Lighting::ShadowSlope() const {
  constexpr float LowestSun = 0.2F;
  const Vec3 direction = Normalized(SunDirection);
  if (direction.y > -LowestSun) return std::nullopt;
  // The limit above keeps this divisor at 0.2 or more. A direction of (0.5, -1, 0.35) gives (0.5,
  // 0.35).
  return Vec2(direction.x, direction.z) / -direction.y;
}

void Lighting::Describe(MemberTable& members) {
  members.Field("sky", SkyColor);
  members.Field("equator", EquatorColor);
  members.Field("ground", GroundColor);
  members.Field("sun", SunColor);
  members.Field("direction", SunDirection);
}

void Daylight::OnEnable() { Renderer::Get().Light = lighting; }

}  // namespace Engine
