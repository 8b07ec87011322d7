#include "Engine/Rendering/Surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Engine/Platform/Device.h"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its globals would count as leaked once it is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace Engine {

namespace {

[[noreturn]] void FailSurface(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// With no display to be found SDL falls back on drivers that show nothing, and the game would run
/// unseen. They count only when they were asked for by name.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool StartVideo() {
  // Each driver that SDL tries in vain has its own complaint.
  const Device::TerminalSilence silence;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// In the same proportions, with room for the title bar.
Surface::WindowSettings FittedToDisplay(Surface::WindowSettings settings) {
  SDL_Rect display;
  if (!settings.ShrinkToFit || SDL_GetDisplayUsableBounds(0, &display) != 0) return settings;
  const int height = std::min(settings.Height, std::max(display.h - 48, display.h / 2));
  settings.Width = settings.Width * height / settings.Height;
  settings.Height = height;
  return settings;
}

}  // namespace

std::unique_ptr<Surface> Surface::OpenWindow(const WindowSettings& settings) {
  std::unique_ptr<Surface> surface(new Surface(false));
  if (FellBackOnBlindDriver()) throw std::runtime_error("No display was found");
  const unsigned fullscreen = settings.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  surface->Open(FittedToDisplay(settings),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  return surface;
}

std::unique_ptr<Surface> Surface::OpenOffscreen() {
  std::unique_ptr<Surface> surface(new Surface(true));
  // Frames go to a buffer of the pipeline's; the window is only there to carry the context.
  surface->Open({.Width = 1, .Height = 1}, SDL_WINDOW_HIDDEN);
  return surface;
}

Surface::Surface(bool offscreen) : offscreen(offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events off screen, so an interrupt must keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  const bool started = StartVideo();
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) FailSurface("No display was found");
}

Surface::~Surface() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::Open(const WindowSettings& settings, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            settings.Width, settings.Height, SDL_WINDOW_OPENGL | flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) FailSurface("OpenGL ES 3.0 is not available");
}

void Surface::Present() {
  if (offscreen) {
    glFinish();
  } else {
    SDL_GL_SwapWindow(window);
  }
}

}  // namespace Engine
