/*
 * Approximates a circle by turning one spoke about the axis and joining its successive tips with
 * debug lines.
 */
#include "Utils/EngineUtils/Extensions/DebugExtensions.h"

#include "Engine/Rendering/DebugLines.h"

namespace Utils::EngineUtils::Extensions::DebugExtensions {

using namespace Engine;

void DrawCircle(Vec3 center, float radius, Color color, float duration, Vec3 up) {
  // At 10 degrees a step, 36 segments close the circle and the last one retraces the first.
  constexpr int Segments = 37;
  const Quat turn = AngleAxis(10, Normalized(up));
  Vec3 spoke = FromToRotation(Axis::Forward, up) * (Axis::Right * radius);
  for (int i = 0; i < Segments; ++i) {
    const Vec3 next = turn * spoke;
    DebugLines::Get().Draw(center + spoke, center + next, color, duration);
    spoke = next;
  }
}

}  // namespace Utils::EngineUtils::Extensions::DebugExtensions
