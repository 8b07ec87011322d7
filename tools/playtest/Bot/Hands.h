#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "playtest/Bot/Tactics.h"

namespace Playtest {

class Driver;

/// The bot's only way into the game: a thumb for the joystick, and a finger that taps.
class Hands {
 public:
  explicit Hands(Driver& driver) : driver(driver) {}

  /// Holds the joystick toward a direction on the floor, from the next frame on.
  void Push(Engine::Vec3 direction);
  void LetGo();

  /// Takes the tool from its slot and aims it, which runs a few frames.
  void Use(const ToolUse& use);
  /// With a tool in hand the player does not shoot. False when there was none to put away.
  bool PutToolAway(const Actor& player);
  /// Taps what the tutorial points at. False when it is not in the way.
  bool FollowTutorial();

 private:
  bool TapToolSlot(const std::string& toolId);

  Driver& driver;
  bool dragging = false;
};

}  // namespace Playtest
