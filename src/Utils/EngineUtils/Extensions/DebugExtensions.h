#pragma once

#include "Engine/Core/Math.h"

namespace Utils::EngineUtils::Extensions::DebugExtensions {

/// Draws a circle of debug lines around an axis. The duration is in seconds.
void DrawCircle(Engine::Vec3 center, float radius, Engine::Color color, float duration,
                Engine::Vec3 up);

}  // namespace Utils::EngineUtils::Extensions::DebugExtensions
