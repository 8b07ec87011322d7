#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "Engine/Core/Math.h"
#include "Entry/Game.h"

namespace Entry {

/// The options that every program around the game takes. A program adds its own before `Parse`.
class CommandLine : public CLI::App {
 public:
  CommandLine(const std::string& program, const std::string& description)
      : App(description, program) {
    add_option_function<std::string>(
        "--size", [this](const std::string& text) { Size = ParseSize(text); }, "The screen's size")
        ->option_text("WxH");
    add_option("--assets", Game.AssetFolder, "Files here win over the shipped ones")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    add_option("--data-dir", Game.DataFolder, "Where the saves and the log go")->option_text("DIR");
    failure_message([](const App* app, const CLI::Error& error) {
      return std::string(error.what()) + "\n\n" + app->help();
    });
  }

  /// The status to exit with, when the program has answered already: with its usage, say.
  std::optional<int> Parse(int count, const char* const* arguments) {
    try {
      parse(count, arguments);
      return std::nullopt;
    } catch (const CLI::ParseError& error) {
      return exit(error) == 0 ? 0 : 2;
    }
  }

  GameSettings Game;
  std::optional<glm::ivec2> Size;

 private:
  static glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char cross = 0;
    std::istringstream stream(text);
    stream >> size.x >> cross >> size.y;
    if (stream.fail() || !stream.eof() || cross != 'x' || size != glm::clamp(size, 64, 8192)) {
      throw CLI::ValidationError("--size", "give two numbers from 64 to 8192, as in 540x960");
    }
    return size;
  }
};

}  // namespace Entry
