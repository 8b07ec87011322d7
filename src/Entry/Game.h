#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "Engine/Scene/World.h"

namespace Entry {

struct GameSettings {
  /// Optional: its files win over the shipped ones.
  std::filesystem::path AssetFolder;
  /// For the saves and the log; made if need be.
  std::filesystem::path DataFolder;
  std::uint64_t Seed = 0;
};

/// One run of the game, for any host: a window, a playtest, a benchmark. The host sets up its
/// screen and sound, calls `Boot`, and runs frames until the application asks to quit.
class Game {
 public:
  explicit Game(const GameSettings& settings);
  ~Game();

  /// Loads the entry scene. Whatever fails, now or on the way to the main screen, is logged and
  /// reported, and asks the application to quit with a status of 1.
  static void Boot();

  Engine::World& World() { return *world; }

 private:
  /// Optional only so that it can end while the log is still open.
  std::optional<Engine::World> world;
};

}  // namespace Entry
