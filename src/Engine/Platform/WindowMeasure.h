#pragma once

#include "Engine/Core/Math.h"

struct SDL_Window;

namespace Engine {

/// A window's size as its system made it: SDL takes a fullscreen for granted as soon as it asks
/// for one, and on X11 with no window manager to grant it the window keeps the size that it had.
struct WindowMeasure {
  /// What mouse positions count in. Fewer than the pixels on a dense display.
  Vec2 Points{1};
  Vec2 Pixels{1};
};

/// Asks the system, which takes a round trip to the display server on X11.
WindowMeasure MeasureWindow(SDL_Window* window);

}  // namespace Engine
