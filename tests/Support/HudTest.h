#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Support/GameplayTest.h"

/// The shipped HUD and tutorial overlay over an empty arena, on a screen of 540 by 960 pixels.
/// There is no player until the test asks for one.
class HudTest : public GameplayTest {
 protected:
  HudTest();

  /// Spawns the player as a level refresh does, and hands over control.
  Actor& StartLevel();

  /// Each is followed by a frame. Pixels count from the bottom left.
  void Press(Engine::Vec2 pixel, int finger = 0);
  void Drag(Engine::Vec2 pixel, int finger = 0);
  void Lift(int finger = 0);
  void Tap(Engine::Vec2 pixel, int finger = 0);
  void Tap(std::string_view path, int finger = 0);

  static const std::string& TextOf(std::string_view path);
  static bool IsShown(std::string_view path) { return Object(path).ActiveInHierarchy(); }
};
