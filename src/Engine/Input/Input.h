#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/System.h"
#include "Engine/Input/InputAction.h"

namespace Engine {

/// `Cancel` ends a touch that the player did not lift, as when the window loses the focus.
enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  /// Never negative, and never that of another finger that is down.
  int Finger = 0;
  TouchPhase Phase = TouchPhase::Down;
  /// In pixels from the bottom left; a finger may leave the screen.
  Vec2 Position{0};
};

/// Fingers, keys and the gamepad. A window, a playtest and a test all feed it by the same calls,
/// which take effect in their order at the start of the next frame. A press lasts at least one
/// frame, however quick it was, so that whoever polls an action cannot miss it.
class Input final : public System {
 public:
  static Input& Get() { return GetSystem<Input>(); }

  /// Each finger sends one `Down`, any number of `Move`, and then one `Up` or `Cancel`.
  Event<const Touch&> Touched;

  /// Null for any name but these:
  /// - "Click": 1 while any finger is down.
  /// - "Point": where the latest finger is, or was last, in pixels from the bottom left.
  /// - "Move": WASD, the arrows or the stick; x right, y up, at most 1 long.
  /// - "Walk": 1 while Shift is held.
  InputAction* FindAction(std::string_view name);

  /// What makes no sense is dropped: a negative id, a second press, a move of a lifted finger.
  void FingerDown(int finger, Vec2 position);
  void FingerMove(int finger, Vec2 position);
  void FingerUp(int finger);
  /// A key goes by the SDL name of its place on the keyboard: "W", "Up", "Left Shift".
  void SetKey(std::string_view name, bool down);
  /// Each axis from -1 to 1, y up, as the device reports it: the dead zone is taken off here.
  void SetStick(Vec2 deflection);
  /// Cancels every finger and lets go of every key and the stick.
  void ReleaseAll();

  void OnBeginFrame() override;

 private:
  struct KeyChange {
    std::string name;
    bool down;
  };
  struct StickChange {
    Vec2 deflection;
  };
  struct Release {};
  using Change = std::variant<Touch, KeyChange, StickChange, Release>;

  /// Each answers false when the change has to wait for the next frame.
  bool Apply(const Touch& touch);
  bool Apply(const KeyChange& key);
  bool Apply(const StickChange& change);
  bool Apply(Release);

  void Announce(const Touch& touch);
  void UpdateActions();
  bool Held(std::string_view key) const;

  std::vector<Change> pending;
  /// Those that are down, in the order of their landing.
  std::vector<Touch> fingers;
  std::vector<std::string> keys;
  Vec2 stick{0};
  bool pressedThisFrame = false;

  InputAction click;
  InputAction point;
  InputAction move;
  InputAction walk;
};

}  // namespace Engine
