#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// Somewhere to draw: a window, or no display at all, with its OpenGL ES 3.0 context made current.
/// It keeps SDL's video running while it lives. Only one exists at a time. Opening one throws a
/// `std::runtime_error` of one plain line when there is no display or no OpenGL ES 3.0.
class Surface {
 public:
  struct WindowSettings {
    std::string Title;
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    /// On a display that is too low for it.
    bool ShrinkToFit = true;
  };

  /// The window can be resized, and has every pixel of a dense display.
  static std::unique_ptr<Surface> OpenWindow(const WindowSettings& settings);
  static std::unique_ptr<Surface> OpenOffscreen();

  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  bool IsOffscreen() const { return offscreen; }
  SDL_Window* Window() const { return window; }
  void* Context() const { return context; }

  /// Shows the finished frame; off screen, waits until it is finished.
  void Present();

 private:
  explicit Surface(bool offscreen);
  void Open(const WindowSettings& settings, unsigned flags);

  bool offscreen;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace Engine
