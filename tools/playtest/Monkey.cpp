#include "playtest/Monkey.h"

#include <array>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Application.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr std::array MonkeyKeys{"W",    "W",    "A",     "S",          "D",      "Up",
                                "Down", "Left", "Right", "Left Shift", "Escape", "Space"};

/// How long each finger stays up and then down, on average: one drags, one taps, one drums.
struct Habit {
  float up;
  float down;
};
constexpr std::array FingerHabits{Habit{0.5F, 3}, Habit{2.5F, 0.1F}, Habit{4, 0.02F}};

bool QuitByChoice() {
  return Application::Get().QuitRequested() && Application::Get().ExitCode() == 0;
}

}  // namespace

void Monkey::Play(float seconds) {
  for (int frames = RoundToInt(seconds * Driver::FrameRate); frames > 0; --frames) {
    if (QuitByChoice()) driver.Relaunch();
    for (int finger = 0; finger < std::ssize(FingerHabits); ++finger) UseFinger(finger);
    if (OnceIn(0.5F)) {
      const char* key = MonkeyKeys[random() % MonkeyKeys.size()];
      driver.SetKey(key, Fraction() < 0.3F);
    }
    driver.RunFrame();
  }

  driver.LiftFingers();
  for (const char* key : MonkeyKeys) driver.SetKey(key, false);
  if (!QuitByChoice()) driver.RunFrame();
  if (QuitByChoice()) driver.Relaunch();
}

void Monkey::UseFinger(int finger) {
  const Habit habit = FingerHabits[finger];
  if (!driver.IsDown(finger)) {
    if (OnceIn(habit.up)) driver.FingerDown(finger, AimAnywhere());
  } else if (OnceIn(habit.down)) {
    driver.FingerUp(finger);
  } else if (OnceIn(0.7F)) {
    driver.FingerMove(finger, AnyPoint());
  }
}

Vec2 Monkey::AimAnywhere() {
  const auto buttons = GraphicRaycaster::FindTappable();
  if (buttons.empty() || Fraction() < 0.5F) return AnyPoint();
  return buttons[random() % buttons.size()].Area.Center();
}

Vec2 Monkey::AnyPoint() {
  return (Vec2{Fraction(), Fraction()} * 1.04F - 0.02F) * Application::Get().ScreenSize;
}

float Monkey::Fraction() { return static_cast<float>(random() >> 40) / (1 << 24); }

bool Monkey::OnceIn(float seconds) { return Fraction() * seconds * Driver::FrameRate < 1; }

}  // namespace Playtest
