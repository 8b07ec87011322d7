/*
 * Boots the game inside this process and steps it one frame at a time, feeding touches and keys to
 * the engine's input between frames. Waits and taps go through RunFrame, which refuses to step a
 * game that has quit and raises an event after each step. The set of held fingers is kept here so
 * that a wrong press or release is refused before the input hears of it.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "Cheats/DebugOptions.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "playtest/GameView.h"
#include "playtest/Words.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Out of the way of the fingers that a script holds down meanwhile.
constexpr int TappingFinger = std::numeric_limits<int>::max();

// Parents come before their children, so the matches are in the tree's order, and Tap tries them
// in that order.
void GatherByPath(SceneObject& object, std::string_view pathEnd, std::vector<SceneObject*>& found) {
  if (object.PathEndsWith(pathEnd)) found.push_back(&object);
  for (const auto& child : object.Children()) GatherByPath(*child, pathEnd, found);
}

std::string Use(const Option::Action& action, const std::optional<std::string>& value) {
  if (value) throw Failure("An action takes no value");
  action();
  return {};
}

// Parsing comes before setting, so a bad value throws and leaves the option as it was. The text is
// read back after the set.
template <class T>
std::string Use(const Option::Value<T>& option, const std::optional<std::string>& value) {
  if (value) option.Set(Parse<T>(*value));
  return fmt::to_string(option.Get());
}

}  // namespace

// The listener exists before the first launch, so errors of that boot are counted too. The game is
// the last member and so is destroyed first, while the counter still exists.
Driver::Driver(Entry::GameSettings settings, Vec2 screenSize)
    : settings(std::move(settings)),
      screenSize(screenSize),
      errorCounter(
          [this](LogLevel level, std::string_view) { errors += level >= LogLevel::Error; }) {
  Relaunch();
}

void Driver::Relaunch() {
  fingers.clear();
  // An old game is destroyed before the new one is built, so two never exist together.
  game.emplace(settings);
  Application::Get().FitWindow(screenSize);
  Entry::Game::Boot();
}

void Driver::RunFrame() {
  if (const Application& application = Application::Get(); application.QuitRequested()) {
    throw Failure(fmt::format("The game has quit with status {}", application.ExitCode()));
  }
  game->World().RunFrame(1.F / FrameRate);
  FrameRan.Raise();
}

void Driver::Wait(float seconds) {
  for (int frames = RoundToInt(seconds * FrameRate); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last: 0.05 s gives 3 frames
  // and up to 4 tests, and 0 s gives one test and no frame.
  for (int frames = RoundToInt(seconds * FrameRate); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Until(std::string_view popup, float seconds) {
  if (WaitUntil([popup] { return TopPopup() == popup && ScreensAreAtRest(); }, seconds)) return;
  throw Failure(fmt::format("After {} s the popup is {}{}, not {}", seconds, TopPopup(),
                            ScreensAreAtRest() ? "" : " (not at rest)", popup));
}

void Driver::Tap(std::string_view pathEnd) {
  std::vector<SceneObject*> matches;
  for (SceneObject* root : Scenes::Roots()) GatherByPath(*root, pathEnd, matches);
  if (matches.empty()) throw Failure(fmt::format("No object's path ends in '{}'", pathEnd));

  for (SceneObject* object : matches) {
    if (const auto area = GraphicRaycaster::ReachableRect(*object)) return TapAt(area->Center());
  }
  throw Failure(fmt::format("'{}' is hidden or covered", pathEnd));
}

void Driver::TapAt(Vec2 pixel) {
  Input::Get().FingerDown(TappingFinger, pixel);
  // The press gets a frame of its own before the release, so a tap costs two frames.
  RunFrame();
  Input::Get().FingerUp(TappingFinger);
  RunFrame();
}

void Driver::FingerDown(int finger, Vec2 pixel) {
  // TapAt uses its own id without entering it in the set, so that id has to be refused here.
  if (finger < 0 || finger == TappingFinger) throw Failure("A finger cannot have that id");
  if (!fingers.insert(finger).second) throw Failure(fmt::format("Finger {} is down", finger));
  Input::Get().FingerDown(finger, pixel);
}

void Driver::FingerMove(int finger, Vec2 pixel) {
  RequireDown(finger);
  Input::Get().FingerMove(finger, pixel);
}

void Driver::FingerUp(int finger) {
  RequireDown(finger);
  fingers.erase(finger);
  Input::Get().FingerUp(finger);
}

void Driver::LiftFingers() {
  while (!fingers.empty()) FingerUp(*fingers.begin());
}

void Driver::RequireDown(int finger) const {
  if (!IsDown(finger)) throw Failure(fmt::format("Finger {} is not down", finger));
}

void Driver::SetKey(const std::string& name, bool down) {
  const std::optional<std::string> key = Device::KeyNamed(name);
  if (!key) throw Failure(fmt::format("There is no key '{}'", name));
  Input::Get().SetKey(*key, down);
}

std::string Driver::Debug(std::string_view name, const std::optional<std::string>& value) {
  // The list is kept in a local because the iterator found in it is used until the end.
  const std::vector<Option> options = Cheats::DebugOptions::Current().List();
  const auto option = std::ranges::find(options, name, &Option::Name);
  if (option == options.end()) throw Failure(fmt::format("There is no debug option '{}'", name));
  return std::visit([&](const auto& control) { return Use(control, value); }, option->Control);
}

void Driver::Shot(const std::filesystem::path& file) { Renderer::Get().Capture().SavePng(file); }

}  // namespace Playtest
