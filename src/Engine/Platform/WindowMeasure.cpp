#include "Engine/Platform/WindowMeasure.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace Engine {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
using GetWindowAttributes = int (*)(Display*, ::Window, XWindowAttributes*);

/// X11's own call, found when the game first runs on X11, so that building the game needs no X11
/// library and a game on another system never loads one.
GetWindowAttributes X11GetWindowAttributes() {
  static const auto function = [] {
    void* library = SDL_LoadObject("libX11.so.6");
    return library ? reinterpret_cast<GetWindowAttributes>(
                         SDL_LoadFunction(library, "XGetWindowAttributes"))
                   : nullptr;
  }();
  return function;
}
#endif

/// What the display server holds, where SDL may have a size of its own in mind.
std::optional<Vec2> SystemPoints(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    const auto getAttributes = X11GetWindowAttributes();
    XWindowAttributes attributes;
    if (getAttributes &&
        getAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
      return Vec2(attributes.width, attributes.height);
    }
  }
#endif
  return std::nullopt;
}

}  // namespace

WindowMeasure MeasureWindow(SDL_Window* window) {
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  WindowMeasure measure{.Points = glm::max(Vec2(points), Vec2(1)),
                        .Pixels = glm::max(Vec2(pixels), Vec2(1))};
  if (const auto real = SystemPoints(window)) {
    const Vec2 density = measure.Pixels / measure.Points;
    measure.Points = glm::max(*real, Vec2(1));
    measure.Pixels = glm::round(measure.Points * density);
  }
  return measure;
}

}  // namespace Engine
