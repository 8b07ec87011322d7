/*
 * Turns the command line into settings, opens the window and runs the game in it until it asks to
 * quit. A failed boot comes back as the application's exit code, while an exception that reaches
 * `main` is printed and becomes a status of 1.
 */
#include <csignal>
#include <exception>
#include <iostream>
#include <random>

#include "Cheats/DebugOptions.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Surface.h"
#include "Entry/CommandLine.h"
#include "Entry/Game.h"

namespace {

using namespace Engine;

int Play(Entry::GameSettings settings, const Surface::WindowSettings& windowSettings, bool debug) {
  // Declared first, so it is destroyed last, after the window and the game.
  const auto surface = Surface::OpenWindow(windowSettings);

  // A folder from the command line takes precedence.
  if (settings.DataFolder.empty()) settings.DataFolder = Device::UserDataFolder("Hushfire");
  settings.Seed = std::random_device()();
  Entry::Game game(settings);
  Application::Get().SystemLanguage = Device::Language();

  Window window(*surface);
  if (debug) window.OfferDebugPanel(Cheats::DebugOptions::Current().List());
  // After the window's settings, which the speakers' thread reads as it starts.
  GetSystem<AudioSystem>().OpenDevice();
  Entry::Game::Boot();
  window.Run(game.World());
  return Application::Get().ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
  Surface::WindowSettings window{.Title = "Hushfire"};
  bool debug = false;

  Entry::CommandLine commandLine("hushfire", "Hushfire, a stealth action game.");
  commandLine.add_flag("--fullscreen", window.Fullscreen, "Fill the screen");
  commandLine.add_flag("--debug", debug, "Let F1 open the debug panel");
  commandLine.set_version_flag("--version", "Hushfire " + std::string(Application::Version()));
  // This tests whether there is a status, not its value, so a status of 0 ends the program too.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  if (commandLine.Size) {
    window.Width = commandLine.Size->x;
    window.Height = commandLine.Size->y;
    window.ShrinkToFit = false;
  }

  // A limit on the size of files is then a failed write, like a full disk, and not the end.
  std::signal(SIGXFSZ, SIG_IGN);
  // Catching here also guarantees that the objects in `Play` are destroyed, which C++ does not
  // promise for an uncaught exception.
  try {
    return Play(commandLine.Game, window, debug);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
