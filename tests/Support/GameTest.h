#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "GameModel/Game/GameData.h"
#include "playtest/Bot/Bot.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"

/// Small levels with one purpose each, so that a test does not depend on the shipped campaign.
namespace TestLevels {

/// One guard with his back turned, a few steps beyond the player's range.
extern const char* const LoneGuard;
/// The player starts under the guns of guards who are out of reach, and soon falls.
extern const char* const FiringSquad;
/// A weapon shop, and a guard who is well out of the way.
extern const char* const Market;

}  // namespace TestLevels

/// The phones that players hold, and the shapes of window from a tall phone's to a monitor's, in
/// pixels: 9:19.8, 9:19.2, 5:8, 9:16, 9:19.5, 9:21, 16:10 and 16:9.
inline const Engine::Vec2 WindowShapes[] = {{400, 880},   {600, 1280},  {800, 1280}, {1080, 1920},
                                            {1080, 2340}, {1080, 2520}, {1280, 800}, {1920, 1080}};

/// The whole game, played by touch, from a new save. The test fails if an error is logged that it
/// does not take.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Before the launch: adds or overrides a resource, such as "tables/Shops.csv".
  void WriteAsset(std::string_view path, std::string_view text) const;
  /// Before the launch: the first stage consists of these scenes, each worth 10 coins and 2 gems.
  void UseLevels(const std::vector<std::string_view>& scenes) const;

  /// Begins to boot; a second call ends the running game first.
  void Boot(std::uint64_t seed = 0);
  /// Boots to the main screen.
  void Launch(std::uint64_t seed = 0);
  /// Launches, and taps Play.
  void StartRun(std::uint64_t seed = 0);

  /// Taps, and waits for that popup, or "none", to come to rest.
  void TapFor(std::string_view button, std::string_view popup);
  /// Lets the bot play until that popup is at rest.
  void PlayUntil(std::string_view popup, float seconds = 60);

  static GameModel::Game::GameData& Data() {
    return Playtest::Service<GameModel::Game::GameData>();
  }
  static GameModel::PlayerData::SessionProgression& Session() { return Data().Player.Session; }
  static Playtest::Actor& PlayerActor() { return *Data().Level.Player(); }

  /// The bytes of a file in the data folder; empty when there is none.
  std::string ReadDataFile(std::string_view name) const;
  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors();

  Engine::TemporaryFolder assetFolder;
  Engine::TemporaryFolder dataFolder;
  std::vector<std::string> errors;
  Engine::LogListener listener;
  std::optional<Playtest::Driver> driver;
};
