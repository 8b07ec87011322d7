/*
 * Keeps the first request to quit and places the game's screen within the window.
 */
#include "Engine/Core/Application.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::string_view Application::Version() { return APPLICATION_VERSION; }

void Application::Quit(int code) {
  if (!std::exchange(quitRequested, true)) exitCode = code;
}

void Application::FitWindow(Vec2 window) {
  WindowSize = window;
  ScreenSize = window;
  if (WideWindowShape > 0 && window.x > window.y) {
    // A 1920 by 1080 window with a shape of 0.5625 gets a 608 wide screen, starting at 656.
    ScreenSize.x = std::min(window.x, std::round(window.y * WideWindowShape));
  }
  ScreenOrigin = glm::floor((WindowSize - ScreenSize) / 2.F);
}

}  // namespace Engine
