#pragma once

#include <cstdint>

/// The frame loop's clock, in seconds. Game time is real time multiplied by the time scale.
namespace Engine::Time {

/// The game time of one physics step.
inline constexpr float FixedStep = 0.02F;
/// A frame that took longer counts as this long.
inline constexpr float LongestFrame = 0.1F;

float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
std::int64_t FrameCount();

/// 0 while the clock is held, else the scale that was set last.
float Scale();
/// 0 pauses the game. It takes effect from the next frame; a negative scale counts as 0. Set while
/// the clock is held, it waits for the last hold to let go.
void SetScale(float scale);

/// Stops game time until as many releases have come. Whoever covers the game holds it, and the
/// scale that it ran at comes back with the last release. A release without a hold is a fault: it
/// changes nothing, and is logged as an error.
void Hold();
void Release();
bool Held();

/// How far game time has gone from the last physics step toward the next, 0..1.
float StepFraction();

/// For the frame loop.
void Reset();
void BeginFrame(float realSeconds);
/// For the frame loop: true, once for each physics step that is due.
bool TakeStep();

}  // namespace Engine::Time
