#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/System.h"

namespace Engine {

/// What the game and its host (a window, a playtest, a test) tell each other.
class Application final : public System {
 public:
  static Application& Get() { return GetSystem<Application>(); }
  static std::string_view Version();

  /// Asks the host to end the program after this frame. The first request decides the exit code.
  void Quit(int code = 0);
  bool QuitRequested() const { return quitRequested; }
  int ExitCode() const { return exitCode; }

  /// Where saves and logs go; empty when there is no such place.
  std::filesystem::path DataFolder;
  /// The English name of the device's language.
  std::string SystemLanguage = "English";
  /// In pixels. On the screen, points count from the bottom left.
  Vec2 ScreenSize{540, 960};
  int RefreshRate = 60;
  int TargetFrameRate = 60;

  /// True when the program goes to the background, false when it comes back.
  Event<bool> PauseChanged;

 private:
  bool quitRequested = false;
  int exitCode = 0;
};

}  // namespace Engine
