#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Entry/Game.h"

namespace Playtest {

/// A command could not be carried out. The game goes on as it stands.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs the real game with no display, at a fixed frame rate and as fast as it can, and touches it
/// as a player does. Times are unscaled seconds, and pixels count from the bottom left.
class Driver {
 public:
  static constexpr int FrameRate = 60;

  /// The game has begun to boot, and no frame has run.
  explicit Driver(Entry::GameSettings settings, Engine::Vec2 screenSize = {540, 960});

  /// Ends the game and boots it again, on the same data folder.
  void Relaunch();

  /// Fails once the game has quit.
  void RunFrame();
  void Wait(float seconds);
  /// False when the time runs out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
  /// Until that popup, or "none", is on top and at rest.
  void Until(std::string_view popup, float seconds);

  /// Presses and releases on the canvas object whose path ends so. Of several, it takes the first
  /// that a finger can reach.
  void Tap(std::string_view pathEnd);
  void TapAt(Engine::Vec2 pixel);

  /// These are felt on the next frame.
  void FingerDown(int finger, Engine::Vec2 pixel);
  void FingerMove(int finger, Engine::Vec2 pixel);
  void FingerUp(int finger);
  void LiftFingers();
  bool IsDown(int finger) const { return fingers.contains(finger); }
  void SetKey(const std::string& name, bool down);

  /// Runs a debug action, or sets a debug option if a value is given. Returns the option's value.
  std::string Debug(std::string_view name, const std::optional<std::string>& value = {});

  void Shot(const std::filesystem::path& file);

  /// Errors and exceptions logged so far, over every launch.
  int Errors() const { return errors; }

  /// After every frame that is run, by whatever command: what records the game keeps up with it.
  Engine::Event<> FrameRan;

 private:
  void RequireDown(int finger) const;

  Entry::GameSettings settings;
  Engine::Vec2 screenSize;
  std::set<int> fingers;
  std::atomic<int> errors = 0;
  Engine::LogListener errorCounter;
  std::optional<Entry::Game> game;
};

}  // namespace Playtest
