/*
 * Applies an eased value, waits a frame and adds the time passed; the last call bypasses the
 * easing to land exactly on the end.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Waits.h"

namespace Engine {

Task<> Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply,
             Lifeline token) {
  float elapsed = 0;
  while (elapsed < seconds) {
    apply(from + (to - from) * Eased(ease, elapsed / seconds));
    co_await NextFrame(token);
    elapsed += Time::UnscaledDelta();
  }
  apply(to);
}

}  // namespace Engine
