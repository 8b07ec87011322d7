#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine::Time {

namespace {

/// The sums are doubles, so that hours of play lose no frames to rounding.
struct FrameClock {
  double now = 0;
  double unscaledNow = 0;
  double unstepped = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int holds = 0;
  std::int64_t frames = 0;
} frameClock;

}  // namespace

float Now() { return static_cast<float>(frameClock.now); }
float Delta() { return frameClock.delta; }
float UnscaledNow() { return static_cast<float>(frameClock.unscaledNow); }
float UnscaledDelta() { return frameClock.unscaledDelta; }
std::int64_t FrameCount() { return frameClock.frames; }

float Scale() { return Held() ? 0 : frameClock.scale; }
void SetScale(float scale) { frameClock.scale = std::max(0.F, scale); }

void Hold() { ++frameClock.holds; }
void Release() {
  // A release without its hold would let go of somebody else's, and the level would run under a
  // screen that covers it.
  if (frameClock.holds == 0) return Log::Error("The game time was let go without being held");
  --frameClock.holds;
}
bool Held() { return frameClock.holds > 0; }

float StepFraction() { return std::min(static_cast<float>(frameClock.unstepped) / FixedStep, 1.F); }

void Reset() { frameClock = {}; }

void BeginFrame(float realSeconds) {
  frameClock.unscaledDelta = std::clamp(realSeconds, 0.F, LongestFrame);
  frameClock.delta = frameClock.unscaledDelta * Scale();
  frameClock.unscaledNow += frameClock.unscaledDelta;
  frameClock.now += frameClock.delta;
  frameClock.unstepped += frameClock.delta;
  ++frameClock.frames;
}

bool TakeStep() {
  if (frameClock.unstepped < FixedStep) return false;
  frameClock.unstepped -= FixedStep;
  return true;
}

}  // namespace Engine::Time
