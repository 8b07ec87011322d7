/*
 * Runs the whole game for tests, through a driver that taps buttons and waits for popups. A test
 * may first write assets or choose its levels, since the driver gets the asset folder when it is
 * made in Boot. Launch, StartRun, TapFor and PlayUntil build on each other from there. Errors are
 * collected all along, and those that a test has not taken fail it at the end.
 */
#include "Support/GameTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

// The guard stands eight rows from the player with nothing between them. The marks in the plan are
// what the objects refer to, so $a is the cell marked a.
const char* const TestLevels::LoneGuard = R"(
base: JungleLevel
plan: |
  #######
  #.....#
  #.....#
  #..a..#
  #.....#
  #.....#
  #.....#
  #.....#
  #.....#
  #.....#
  #.....#
  #..P..#
  #.....#
  #######
objects:
  - {template: Sentry, with: {id: 1, post: $a, facing: 0, then: 10}}
)";

// Three turrets share one row, five rows from the player, and each turns between two headings that
// point roughly his way.
const char* const TestLevels::FiringSquad = R"(
base: JungleLevel
plan: |
  #######
  #.abc.#
  #~~~~~#
  #~~~~~#
  #~~~~~#
  #~~~~~#
  #~~P~~#
  #######
objects:
  - {template: Sentry, with: {guard: Turret, id: 1, post: $a, facing: 175, then: 180}}
  - {template: Sentry, with: {guard: Turret, id: 2, post: $b, facing: 180, then: 181}}
  - {template: Sentry, with: {guard: Turret, id: 3, post: $c, facing: 185, then: 180}}
)";

// The inner wall has its only gap at the right end, which keeps the guard's two rows apart from
// the shop and the player.
const char* const TestLevels::Market = R"(
base: JungleLevel
plan: |
  ###########
  #.........#
  #.a.......#
  #########.#
  #.........#
  #.........#
  #.........#
  #....s....#
  #.........#
  #.........#
  #....P....#
  ###########
objects:
  - {template: JungleWeaponShop, at: $s}
  - {template: Sentry, with: {id: 1, post: $a, facing: 290, then: 300}}
)";

GameTest::GameTest()
    : listener([this](Engine::LogLevel level, std::string_view message) {
        if (level >= Engine::LogLevel::Error) errors.emplace_back(message);
      }) {
  Engine::Log::ShowErrorsOnTerminal(false);
}

GameTest::~GameTest() {
  // The game ends first, so that errors logged while it shuts down are still counted.
  driver.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::WriteAsset(std::string_view path, std::string_view text) const {
  const auto file = assetFolder.Path() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void GameTest::UseLevels(const std::vector<std::string_view>& scenes) const {
  std::string slots = "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n";
  int number = 0;
  for (const std::string_view scene : scenes) {
    // Under shipped names, which the other tables know.
    const std::string id = fmt::format("Jungle{:02}", ++number);
    WriteAsset("scenes/" + id + ".yaml", scene);
    // The order follows the header row. The first scene becomes "1,[Jungle01],10,1,2", which is 10
    // coins, stage 1 and 2 gems.
    slots += fmt::format("{},[{}],10,1,2\n", number, id);
  }
  WriteAsset("tables/LevelGeneration.csv", slots);
}

void GameTest::Boot(std::uint64_t seed) {
  // The data folder stays the same, so a second boot in one test finds the files that the first
  // one left.
  driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path(), seed});
}

void GameTest::Launch(std::uint64_t seed) {
  Boot(seed);
  driver->Until("MainScreen", 5);
}

void GameTest::StartRun(std::uint64_t seed) {
  Launch(seed);
  TapFor("PlayButton", "none");
}

void GameTest::TapFor(std::string_view button, std::string_view popup) {
  driver->Tap(button);
  driver->Until(popup, 5);
}

void GameTest::PlayUntil(std::string_view popup, float seconds) {
  // The bot stops as soon as the popup is on top, which may be before it has come to rest; the
  // wait below covers that.
  Playtest::Bot(*driver).PlayUntil([popup] { return Playtest::TopPopup() == popup; }, seconds);
  driver->Until(popup, 5);
}

std::string GameTest::ReadDataFile(std::string_view name) const {
  std::ifstream stream(dataFolder.Path() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Leaves the list empty, so the errors handed over no longer fail the test.
std::vector<std::string> GameTest::TakeErrors() { return std::exchange(errors, {}); }
