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

  /// Sets the window's size, and the screen's within it.
  void FitWindow(Vec2 window);

  /// Where saves and logs go; empty when there is no such place.
  std::filesystem::path DataFolder;
  /// The English name of the device's language.
  std::string SystemLanguage = "English";
  /// In pixels. On the screen, points count from the bottom left. The game sees only its screen:
  /// the whole window, or on a window wider than tall a column at its middle, see `FitWindow`.
  Vec2 ScreenSize{540, 960};
  /// In pixels, and where the screen's bottom left corner lies in the window.
  Vec2 WindowSize{540, 960};
  Vec2 ScreenOrigin{0};
  /// Width over height of the column that a window wider than tall shows the game in, at the
  /// window's full height; 0 lets the screen fill every window.
  float WideWindowShape = 0;
  int RefreshRate = 60;
  int TargetFrameRate = 60;

  /// True when the program goes to the background, false when it comes back.
  Event<bool> PauseChanged;

 private:
  bool quitRequested = false;
  int exitCode = 0;
};

}  // namespace Engine
