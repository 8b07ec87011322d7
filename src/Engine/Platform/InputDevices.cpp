#include "Engine/Platform/InputDevices.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

namespace Engine {
namespace {

constexpr int MouseFinger = 0;

/// From fractions of the window, counted from its top left. A point beside the screen lies off it.
Vec2 FractionToScreen(Vec2 fraction) {
  const Application& application = Application::Get();
  return Vec2(fraction.x, 1 - fraction.y) * application.WindowSize - application.ScreenOrigin;
}

}  // namespace

InputDevices::InputDevices(SDL_Window* window) : window(window) {
  // The click that brings the window to the front is meant for the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An input method would take a held letter for the start of an accent.
  SDL_StopTextInput();
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("No gamepads: ") + SDL_GetError());
  }
}

InputDevices::~InputDevices() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void InputDevices::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEMOTION:
      return input.FingerMove(MouseFinger, FromWindow({event.motion.x, event.motion.y}));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return input.SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state != 0);
    case SDL_CONTROLLERAXISMOTION:
      return HandleAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      stick = Vec2(0);
      return input.SetStick(stick);
    default:
      return;
  }
}

void InputDevices::HandleButton(const SDL_MouseButtonEvent& event) const {
  // A touch also arrives dressed as a click, and a click as a touch.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  if (event.state == SDL_PRESSED) {
    Input::Get().FingerDown(MouseFinger, FromWindow({event.x, event.y}));
  } else {
    Input::Get().FingerUp(MouseFinger);
  }
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL counts a touch in fractions of the size that it believes the window has.
  glm::ivec2 believed;
  SDL_GetWindowSize(window, &believed.x, &believed.y);
  const Vec2 position = FromWindow(Vec2(event.x, event.y) * Vec2(believed));
  const std::pair deviceFinger(event.touchId, event.fingerId);
  if (event.type == SDL_FINGERDOWN) fingers.try_emplace(deviceFinger, ++lastFinger);

  const auto finger = fingers.find(deviceFinger);
  if (finger == fingers.end()) return;
  if (event.type == SDL_FINGERDOWN) {
    Input::Get().FingerDown(finger->second, position);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::Get().FingerMove(finger->second, position);
  } else {
    Input::Get().FingerUp(finger->second);
    fingers.erase(finger);
  }
}

void InputDevices::HandleAxis(const SDL_ControllerAxisEvent& event) {
  const float deflection = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = deflection;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -deflection;
  Input::Get().SetStick(stick);
}

Vec2 InputDevices::FromWindow(Vec2 point) const {
  return FractionToScreen(point / glm::max(windowPoints, Vec2(1)));
}

}  // namespace Engine
