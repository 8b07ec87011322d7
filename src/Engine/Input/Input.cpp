/*
 * Queues what devices report and applies it at the start of a frame, so that actions hold still in
 * between. The feeding calls only append to `pending`; `OnBeginFrame` plays the queue through the
 * `Apply` overloads, which keep the fingers, keys and stick, and `UpdateActions` then derives the
 * actions from these. `pressedThisFrame` ties the overloads together: after a press, a release
 * waits for the next frame.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// A stick at rest is seldom at zero.
constexpr float StickDeadZone = 0.2F;

Vec2 WithoutDeadZone(Vec2 deflection) {
  const float length = glm::length(deflection);
  // Rescales what lies beyond the dead zone, so the output grows from 0 without a jump: a length
  // of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner of (1, 1) is longer than 1 and is clamped.
  return Normalized(deflection) * Clamp01((length - StickDeadZone) / (1 - StickDeadZone));
}

/// One failing listener must not keep the rest of the frame's input from arriving.
template <class... Args, class... Values>
void RaiseForInput(const Event<Args...>& event, const Values&... values) {
  try {
    event.Raise(values...);
  } catch (...) {
    Log::Exception(std::current_exception(), "Input");
  }
}

}  // namespace

void InputAction::Set(Vec2 next) {
  const bool wasAtRest = IsZero(value);
  value = next;
  // Raised after the value is stored, so a listener reads the new one. A change between two values
  // other than zero raises nothing.
  if (wasAtRest != IsZero(next)) RaiseForInput(wasAtRest ? Started : Canceled);
}

InputAction* Input::FindAction(std::string_view name) {
  if (name == "Click") return &click;
  if (name == "Point") return &point;
  if (name == "Move") return &move;
  if (name == "Walk") return &walk;
  return nullptr;
}

void Input::FingerDown(int finger, Vec2 position) {
  if (finger >= 0) pending.emplace_back(Touch{finger, TouchPhase::Down, position});
}

void Input::FingerMove(int finger, Vec2 position) {
  pending.emplace_back(Touch{finger, TouchPhase::Move, position});
}

void Input::FingerUp(int finger) { pending.emplace_back(Touch{finger, TouchPhase::Up}); }

void Input::SetKey(std::string_view name, bool down) {
  pending.emplace_back(KeyChange{std::string(name), down});
}

void Input::SetStick(Vec2 deflection) { pending.emplace_back(StickChange{deflection}); }

void Input::ReleaseAll() { pending.emplace_back(Release{}); }

void Input::OnBeginFrame() {
  pressedThisFrame = false;
  std::ptrdiff_t applied = 0;
  // The size is read anew each time round, so what a listener feeds here can still take effect in
  // this frame.
  for (; applied < std::ssize(pending); ++applied) {
    // A copy, since a listener may feed more input.
    const Change next = pending[applied];
    // A change that must wait also holds back all that came after it, which keeps the order.
    if (!std::visit([this](const auto& change) { return Apply(change); }, next)) break;
  }
  pending.erase(pending.begin(), pending.begin() + applied);
  UpdateActions();
}

bool Input::Apply(const Touch& touch) {
  const auto held = std::ranges::find(fingers, touch.Finger, &Touch::Finger);
  const bool lands = touch.Phase == TouchPhase::Down;
  // Drops a second landing of a finger that is down, and a move or lift of one that is not.
  if (lands == (held != fingers.end())) return true;

  if (lands) {
    fingers.push_back(touch);
    pressedThisFrame = true;
    Announce(touch);
  } else if (touch.Phase == TouchPhase::Move) {
    held->Position = touch.Position;
    Announce(touch);
  } else {
    // A press of any finger or key delays this, not just one of the same finger.
    if (pressedThisFrame) return false;
    const Touch lifted{touch.Finger, TouchPhase::Up, held->Position};
    fingers.erase(held);
    Announce(lifted);
  }
  return true;
}

bool Input::Apply(const KeyChange& key) {
  if (key.down == Held(key.name)) return true;
  if (key.down) {
    keys.push_back(key.name);
    pressedThisFrame = true;
    return true;
  }
  if (pressedThisFrame) return false;
  std::erase(keys, key.name);
  return true;
}

bool Input::Apply(const StickChange& change) {
  stick = WithoutDeadZone(change.deflection);
  return true;
}

bool Input::Apply(Release) {
  keys.clear();
  stick = Vec2(0);
  // This does not wait as a lift does: a finger that lands and is cancelled in one frame never
  // brings "Click" to 1.
  while (!fingers.empty()) {
    const Touch last = fingers.back();
    fingers.pop_back();
    Announce({last.Finger, TouchPhase::Cancel, last.Position});
  }
  return true;
}

void Input::Announce(const Touch& touch) {
  point.Set(fingers.empty() ? touch.Position : fingers.back().Position);
  RaiseForInput(Touched, touch);
}

void Input::UpdateActions() {
  const auto either = [this](std::string_view key, std::string_view other) {
    return Held(key) || Held(other) ? 1.F : 0.F;
  };
  const Vec2 keyed{either("D", "Right") - either("A", "Left"),
                   either("W", "Up") - either("S", "Down")};

  click.Set({fingers.empty() ? 0.F : 1.F, 0});
  walk.Set({either("Left Shift", "Right Shift"), 0});
  // Keys win over the stick, but "A" and "D" together add up to zero and let it through. "W" with
  // "D" gives (1, 1), shortened to length 1.
  move.Set(IsZero(keyed) ? stick : Normalized(keyed));
}

bool Input::Held(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace Engine
