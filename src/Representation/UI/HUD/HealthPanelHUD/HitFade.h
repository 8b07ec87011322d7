#pragma once

#include <algorithm>
#include <limits>

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

namespace Representation::UI::HUD::HealthPanelHUD {

/// The time of a hit that never happened.
inline constexpr float NeverHit = std::numeric_limits<float>::lowest();

/// 1 at a hit, falling evenly to 0 over so many seconds of game time.
inline float HitFade(float damageTime, float duration) {
  return Engine::Clamp01(1 - (Engine::Time::Now() - damageTime) / std::max(duration, 1e-6F));
}

}  // namespace Representation::UI::HUD::HealthPanelHUD
