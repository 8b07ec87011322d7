/*
 * Runs a playtest script from a file or the standard input, one command a line, and prints one
 * line of JSON for each. A failed command does not stop those after it, but makes the exit status
 * 1, as does a game whose own exit code is not 0 at the end. The same seed goes to the game and to
 * the script's monkey.
 */
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Entry/CommandLine.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

bool IsBlankOrComment(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

/// True when every command succeeded, and the game did not give up.
bool Run(std::istream& lines, const Entry::GameSettings& settings, Engine::Vec2 screenSize) {
  Playtest::Driver driver(settings, screenSize);
  Playtest::Script script(driver, settings.Seed);
  bool allOk = true;
  for (std::string line; std::getline(lines, line);) {
    if (IsBlankOrComment(line)) continue;
    const auto answer = script.Execute(line);
    allOk = allOk && answer["ok"];
    // Bytes that are not UTF-8 are replaced, where dump would throw by default, and endl flushes
    // so that a waiting reader gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  return allOk && Engine::Application::Get().ExitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path scriptFile;
  std::int64_t seed = 0;
  Entry::CommandLine commandLine("playtest", "Plays Hushfire by a script, with no display.");
  commandLine.add_option("--seed", seed, "Decides all that is random")->option_text("N");
  commandLine.add_option("SCRIPT", scriptFile, "A command a line; by default the standard input")
      ->check(CLI::ExistingFile);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  // A write beyond the file size limit then fails with an error instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Entry::GameSettings settings = commandLine.Game;
    settings.Seed = seed;
    // Declared outside the condition below, so that the folder's owner outlives the whole run.
    std::optional<Engine::TemporaryFolder> scratch;
    if (settings.DataFolder.empty()) settings.DataFolder = scratch.emplace().Path();

    std::ifstream file(scriptFile);
    const Engine::Vec2 screenSize = commandLine.Size.value_or(glm::ivec2(540, 960));
    return Run(scriptFile.empty() ? std::cin : file, settings, screenSize) ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
