#pragma once

#include <cstdint>
#include <random>

#include "Engine/Core/Math.h"

namespace Playtest {

class Driver;

/// Taps, drags and presses keys at random, with several fingers at once, to shake out what no
/// player would try on purpose. The same seed gives the same mischief.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

  /// A game that quits is launched again. It ends with nothing held, or throws a `Failure` when
  /// the game stays on a screen that offers no way on, the level stands still with nothing shown
  /// that holds it, or the player holds less than none of an item.
  void Play(float seconds);

 private:
  void UseFinger(int finger);
  void CheckForAWayOn();
  /// Often on a button: blind taps would seldom get far into the menus.
  Engine::Vec2 AimAnywhere();
  /// Now and then a little off the screen.
  Engine::Vec2 AnyPoint();
  float Fraction();
  bool OnceIn(float seconds);

  Driver& driver;
  std::mt19937_64 random;
  int stuckSeconds = 0;
  /// The checks in a row that found the level held and nothing shown that holds it.
  int unshownHolds = 0;
};

}  // namespace Playtest
