/*
 * Keeps each line with an end time, and drops it at the first frame start that reaches it.
 */
#include "Engine/Rendering/DebugLines.h"

#include "Engine/Core/Time.h"

namespace Engine {

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float duration) {
  if (Shown) lines.push_back({from, to, color, Time::Now() + duration});
}

void DebugLines::OnBeginFrame() {
  std::erase_if(lines, [this](const Line& line) { return !Shown || line.EndTime <= Time::Now(); });
}

}  // namespace Engine
