#pragma once

#include <memory>
#include <vector>

#include "Engine/Platform/Option.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

class DebugPanel;
class InputDevices;
class Surface;
class World;

/// Shows the current world on a window's surface, and gives it the player's input. Make it before
/// the first scene is loaded, so that the scene wakes to the true size of the screen.
class Window {
 public:
  explicit Window(Surface& surface);
  ~Window();

  /// From now on F1 opens and closes a panel with these.
  void OfferDebugPanel(std::vector<Option> options);

  /// Runs frames at the application's target rate, sleeping between them, until a quit is requested
  /// or the window is closed. While it is minimised the world stands still and nothing is drawn.
  void Run(World& world);

 private:
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void SetInBackground(bool value);
  void MeasureScreen() const;

  Surface& surface;
  std::unique_ptr<InputDevices> devices;
  std::unique_ptr<DebugPanel> debugPanel;
  bool inBackground = false;
};

}  // namespace Engine
