#include "playtest/Monkey.h"

#include <array>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Ads.h"
#include "GameModel/Game/GameData.h"
#include "Representation/UI/Common/Popups/PauseWhileShown.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"

namespace Playtest {
namespace {

using namespace Engine;
using Representation::UI::Common::PauseWhileShown;

constexpr std::array MonkeyKeys{"W",    "W",    "A",     "S",          "D",      "Up",
                                "Down", "Left", "Right", "Left Shift", "Escape", "Space"};

/// How long each finger stays up and then down, on average: one drags, one taps, one drums.
struct Habit {
  float up;
  float down;
};
constexpr std::array FingerHabits{Habit{0.5F, 3}, Habit{2.5F, 0.1F}, Habit{4, 0.02F}};

/// In seconds. Loading and animations are over much sooner.
constexpr int LongestWait = 10;

bool QuitByChoice() {
  return Application::Get().QuitRequested() && Application::Get().ExitCode() == 0;
}

/// The settings panel, a step of the tutorial and an advertisement hold the level still on purpose,
/// and offer their own ways on.
bool HoldIsShown() {
  for (const SceneObject* root : Scenes::Roots()) {
    if (!root->GetComponentsInChildren<PauseWhileShown>(Among::Active).empty()) return true;
    for (const Ref<RewardedAd>& ad : root->GetComponentsInChildren<RewardedAd>()) {
      if (ad->IsShowing()) return true;
    }
  }
  return false;
}

void CheckForDebts() {
  const auto& player = Service<GameModel::Game::GameData>().Player;
  for (const auto* inventory : {&player.GlobalInventory, &player.SessionInventory}) {
    for (const auto& item : inventory->Items()) {
      if (item->Amount() < 0) throw Failure("The monkey ran into debt in " + item->ItemId);
    }
  }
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
    CheckForDebts();
    if (frames % Driver::FrameRate == 0) CheckForAWayOn();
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
    // Up the screen more often than not, where the guards are.
    driver.FingerMove(finger, AnyPoint() * Vec2(1, 1.5F));
  }
}

void Monkey::CheckForAWayOn() {
  const bool inLevel = TopPopup() == "none" && ScreensAreAtRest();
  // A hold lets go in the frame in which what holds it goes, so one that outlasts a check is lost.
  unshownHolds = inLevel && Time::Held() && !HoldIsShown() ? unshownHolds + 1 : 0;
  if (unshownHolds > 1) throw Failure("The level is held, and nothing shown holds it");

  stuckSeconds = inLevel || (TopPopup() != "none" && !GraphicRaycaster::FindTappable().empty())
                     ? 0
                     : stuckSeconds + 1;
  if (stuckSeconds < LongestWait) return;
  stuckSeconds = 0;
  throw Failure("The monkey found no way on from the popup " + TopPopup());
}

Vec2 Monkey::AimAnywhere() {
  // In a level most buttons lead out of it, and it would never meet a guard.
  if (Fraction() > (TopPopup() == "none" ? 0.1F : 0.6F)) return AnyPoint();
  const auto buttons = GraphicRaycaster::FindTappable();
  if (buttons.empty()) return AnyPoint();
  return buttons[random() % buttons.size()].Area.Center();
}

Vec2 Monkey::AnyPoint() {
  return (Vec2{Fraction(), Fraction()} * 1.04F - 0.02F) * Application::Get().ScreenSize;
}

float Monkey::Fraction() { return static_cast<float>(random() >> 40) / (1 << 24); }

bool Monkey::OnceIn(float seconds) { return Fraction() * seconds * Driver::FrameRate < 1; }

}  // namespace Playtest
