#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "Engine/Core/Math.h"

namespace Engine {

/// Feeds `Input` from a window's touch screen, mouse, keyboard and gamepads. The mouse is finger 0
/// while its left button is down.
class InputDevices {
 public:
  explicit InputDevices(SDL_Window* window);
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;
  ~InputDevices();

  void Handle(const SDL_Event& event);
  /// The window's size as mouse positions count, which SDL may have wrong.
  void SetWindowPoints(Vec2 points) { windowPoints = points; }

 private:
  void HandleButton(const SDL_MouseButtonEvent& event) const;
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleAxis(const SDL_ControllerAxisEvent& event);
  /// Window points count from the top left, and are fewer than the pixels on a dense display.
  Vec2 FromWindow(Vec2 point) const;

  SDL_Window* window;
  /// The device's ids are arbitrary 64-bit numbers.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int lastFinger = 0;
  Vec2 stick{0};
  Vec2 windowPoints{1};
};

}  // namespace Engine
