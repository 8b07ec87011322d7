/*
 * Turns a share of time into a share of the way, by one formula for each kind.
 */
#include "Engine/Animation/Ease.h"

#include "Engine/Core/Math.h"

namespace Engine {

float Eased(Ease ease, float fraction) {
  constexpr float TenPercentOvershoot = 1.70158F;
  const float t = Clamp01(fraction);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return t < 1 ? 0 : 1;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InBack:
      return t * t * (t + TenPercentOvershoot * (t - 1));
    case Ease::OutBack:
      // InBack turned end for end: at 0.5 that gives about -0.088, so this gives 1.088.
      return 1 - Eased(Ease::InBack, 1 - t);
  }
  return t;
}

}  // namespace Engine
