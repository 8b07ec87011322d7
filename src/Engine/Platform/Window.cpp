/*
 * Runs the game's main loop and connects the window to the rest of the engine. Each round of `Run`
 * waits for the frame's time, handles the queued events, updates the debug panel, advances the
 * world and draws. `Handle` offers an event to the panel first, deals with quitting, pausing and
 * window changes itself, and passes the rest to `devices`. While `inBackground` is set, the loop
 * only waits for events.
 */
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/DebugPanel.h"
#include "Engine/Platform/InputDevices.h"
#include "Engine/Platform/WindowMeasure.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Surface.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Holds a frame rate by sleeping. Each frame is due one period after the last was due, not after
/// it began, so that oversleeping does not add up.
class FramePacer {
 public:
  /// Returns the seconds since the last frame began.
  float AwaitFrame(int framesPerSecond) {
    // At 60 frames per second a period is about 16.7 ms. The lower limit of 1 keeps a rate of zero
    // from dividing by zero.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // With a period of 10 ms, a frame due at 100 that wakes at 103 is followed by one due at 110,
    // not 113. If the work lasts until 125, the next is due at once and the missed frames are not
    // made up.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const auto previous = std::exchange(began, Clock::now());
    return std::chrono::duration<float>(began - previous).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point began = Clock::now();
  // Initialised from `began`, so it must be declared after it.
  Clock::time_point due = began;
};

}  // namespace

Window::Window(Surface& surface)
    : surface(surface), devices(std::make_unique<InputDevices>(surface.Window())) {
  Renderer::Get().Attach(surface);
  MeasureScreen();
}

Window::~Window() = default;

void Window::OfferDebugPanel(std::vector<Option> options) {
  debugPanel = std::make_unique<DebugPanel>(surface, std::move(options));
}

void Window::Run(World& world) {
  const Application& application = Application::Get();
  FramePacer pacer;
  while (!application.QuitRequested()) {
    SDL_Event event;
    if (inBackground) {
      if (SDL_WaitEvent(&event)) Handle(event);
      // A new pacer starts counting from now, so the first frame after a pause does not get the
      // whole pause as its `seconds`.
      pacer = {};
      continue;
    }

    // Waiting comes before polling, so that the frame works with the latest input.
    const float seconds = pacer.AwaitFrame(application.TargetFrameRate);
    while (SDL_PollEvent(&event)) Handle(event);
    if (debugPanel) debugPanel->Update();
    world.RunFrame(seconds);
    // An event polled in this round may just have sent the game to the background.
    if (!inBackground) Renderer::Get().Draw();
  }
}

void Window::Handle(const SDL_Event& event) {
  if (debugPanel && debugPanel->Takes(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      return Application::Get().Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetInBackground(false);
    case SDL_WINDOWEVENT:
      return Handle(event.window);
    default:
      return devices->Handle(event);
  }
}

void Window::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Whatever is held now will be let go of in some other window.
      return Input::Get().ReleaseAll();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      // What SDL says the size is can be what it asked for, not what it got.
      return MeasureScreen();
    default:
      return;
  }
}

void Window::SetInBackground(bool value) {
  // Being minimized and then hidden is two events but one pause: only a real change goes further.
  if (std::exchange(inBackground, value) == value) return;
  // Releases may not arrive while the game is away, so nothing may stay held.
  Input::Get().ReleaseAll();
  Application::Get().PauseChanged.Raise(value);
}

void Window::MeasureScreen() const {
  Application& application = Application::Get();
  const WindowMeasure measure = MeasureWindow(surface.Window());
  // The game is fitted to pixels, while mouse positions count in points, which can be fewer.
  application.FitWindow(measure.Pixels);
  devices->SetWindowPoints(measure.Points);

  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(surface.Window());
  // SDL gives a rate of 0 when it does not know it, and then the earlier `RefreshRate` stands.
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    application.RefreshRate = mode.refresh_rate;
  }
}

}  // namespace Engine
