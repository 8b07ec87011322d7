#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "GameModel/Game/GameData.h"
#include "playtest/Driver.h"

namespace Bench {

/// The whole game on a new save, at 540 x 960, with a run under way and the tutorial behind it.
class Stage {
 public:
  /// The files of the folder, if there is one, win over the shipped ones. A stage that listens
  /// plays into the loopback device from its first frame, with no limiter, so that a sum past full
  /// scale shows: fetch the sound of every frame, or the voices that nobody has fetched stay busy.
  explicit Stage(const std::filesystem::path& assetFolder = {}, bool listens = false,
                 std::uint64_t seed = 0);

  /// Puts that scene in the run's present place, and starts it.
  void Enter(const std::string& levelId);

  /// Throws when the game has logged an error: a frame that failed is no measure of anything.
  void RequireNoErrors() const;

  static GameModel::Game::GameData& Game();

  Playtest::Driver& Driver() { return driver; }

 private:
  Engine::TemporaryFolder dataFolder;
  Playtest::Driver driver;
};

/// How far one walks from one point to the other on the level's paths; none when no path joins
/// them.
std::optional<float> WalkingDistance(Engine::Vec3 from, Engine::Vec3 to);

/// Of the shipped levels, the one with the most enemies. This and the next boot a game of their own
/// to find out, so they must be asked while there is no other.
std::string BusiestLevel();
/// The one with the most floor.
std::string LargestLevel();

}  // namespace Bench
