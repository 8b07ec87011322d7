#pragma once

#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Math.h"

namespace Representation::UI::Common::UIGradients::UIGradientUtils {

/// Maps a point of the rectangle to 0..1 across it, turned about its middle by the unit vector
/// `direction`; (1, 0) leaves it unturned. The rectangle must not be empty.
Engine::PlaneMap LocalPositionMatrix(const Engine::Rect& rect, Engine::Vec2 direction);

/// Blends four corners; a point outside 0..1 carries the blend on.
Engine::Color Bilerp(Engine::Color bottomLeft, Engine::Color bottomRight, Engine::Color topLeft,
                     Engine::Color topRight, Engine::Vec2 point);

}  // namespace Representation::UI::Common::UIGradients::UIGradientUtils
