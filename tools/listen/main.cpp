#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "bench/Fight.h"
#include "bench/Stage.h"
#include "playtest/Bot/Bot.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"

// Records what the game plays, through the loopback device and before its limiter. It mixes the
// same blocks as the speakers' thread, the effects bus into the output, but one frame at a time in
// step with the game, so that every run gives the same takes.

namespace {

using namespace Engine;
using Playtest::Driver;

/// Stereo frames, left and right in turn.
using Samples = std::vector<float>;

/// Keeps what the speakers would play in every frame that the game runs, whoever runs it.
class Recorder {
 public:
  explicit Recorder(Driver& driver) : frames(driver.FrameRan.Subscribe([this] { Fetch(); })) {}

  /// What was played since the last take.
  Samples Take() { return std::exchange(samples, {}); }

 private:
  void Fetch() {
    const Samples slice = GetSystem<AudioSystem>().Listen(1.F / Driver::FrameRate);
    samples.insert(samples.end(), slice.begin(), slice.end());
  }

  Samples samples;
  Subscription frames;
};

template <class T>
void WriteNumber(std::ofstream& file, T number) {
  file.write(reinterpret_cast<const char*>(&number), sizeof(number));
}

/// In 32-bit floating point, so that a sample past full scale shows as it is.
void WriteWav(const std::filesystem::path& path, const Samples& samples) {
  constexpr std::uint16_t FloatingPoint = 3;
  constexpr std::uint16_t Channels = 2;
  constexpr std::uint32_t Rate = AudioSystem::LoopbackRate;
  constexpr std::uint16_t FrameBytes = Channels * sizeof(float);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));

  std::ofstream file(path, std::ios::binary);
  file.write("RIFF", 4);
  WriteNumber<std::uint32_t>(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  WriteNumber<std::uint32_t>(file, 16);
  WriteNumber(file, FloatingPoint);
  WriteNumber(file, Channels);
  WriteNumber(file, Rate);
  WriteNumber<std::uint32_t>(file, Rate * FrameBytes);
  WriteNumber(file, FrameBytes);
  WriteNumber<std::uint16_t>(file, 32);
  file.write("data", 4);
  WriteNumber(file, dataBytes);
  file.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
  if (!file) throw Playtest::Failure("Could not write " + path.string());
  std::cout << path.string() << '\n';
}

/// The main screen from when it comes to rest, then the combat music alone on the same screen.
void RecordMainScreen(const std::filesystem::path& folder, float seconds) {
  const TemporaryFolder data;
  Driver driver({{}, data.Path()});
  if (!GetSystem<AudioSystem>().OpenLoopback(false)) {
    throw Playtest::Failure("The loopback device could not be opened");
  }
  Recorder recorder(driver);
  driver.Until("MainScreen", 10);
  recorder.Take();
  driver.Wait(seconds);
  WriteWav(folder / "MainScreen.wav", recorder.Take());

  using namespace GameModel::Services::SoundEffects;
  Playtest::Service<AudioPlayer>().PlayLoop(MusicType::Combat1);
  driver.Wait(seconds);
  WriteWav(folder / "CombatMusic.wav", recorder.Take());
}

bool LevelIsOver() {
  const std::string popup = Playtest::TopPopup();
  return popup == "WinScreen" || popup == "SessionFinishScreen" || popup == "LoseScreen" ||
         popup == "GameOverScreen";
}

/// The first calm seconds of a level, the hero standing at its start; then the whole level as the
/// bot plays it, until it is won or lost.
void RecordLevel(const std::filesystem::path& folder, float calmSeconds, const std::string& level,
                 std::uint64_t seed) {
  constexpr float MostSeconds = 600;
  Bench::Stage stage({}, true, seed);
  Recorder recorder(stage.Driver());
  stage.Enter(level);
  recorder.Take();
  stage.Driver().Wait(calmSeconds);
  WriteWav(folder / "LevelStart.wav", recorder.Take());

  stage.Enter(level);
  recorder.Take();
  Playtest::Bot(stage.Driver()).PlayUntil(LevelIsOver, MostSeconds);
  WriteWav(folder / "Level.wav", recorder.Take());
  std::cout << "The bot's level ended with " << Playtest::TopPopup() << '\n';
  stage.RequireNoErrors();
}

/// Sets off the level's barrels, a chain at a time, a few seconds apart, while the hero stands at
/// the start and cannot fall.
void RecordBarrels(const std::filesystem::path& folder, const std::string& level) {
  constexpr float Apart = 4;
  Bench::Stage stage({}, true);
  Recorder recorder(stage.Driver());
  stage.Enter(level);
  auto& game = Bench::Stage::Game();
  Bench::Toughen(*game.Level.Player());
  recorder.Take();
  for (bool any = true; any;) {
    any = false;
    for (const auto& [id, actor] : game.Level.Actors) {
      if (!actor || actor->ActorTypeId() != "ExplosiveBarrel" || actor->IsDead()) continue;
      constexpr float Lethal = 1e6F;
      actor->ApplyEffect("Damage",
                         Runtime::Behaviours::MakeDamagePacket(game.Configs, Lethal, Lethal));
      any = true;
      break;
    }
    stage.Driver().Wait(Apart);
  }
  WriteWav(folder / "BarrelChains.wav", recorder.Take());
  stage.RequireNoErrors();
}

/// The fight of the benchmark, once it is at its height.
void RecordFirefight(const std::filesystem::path& folder, float seconds, const std::string& level) {
  constexpr float Gathering = 15;
  Bench::Stage stage({}, true);
  Recorder recorder(stage.Driver());
  Bench::StartFight(stage, level);
  stage.Driver().Wait(Gathering);
  recorder.Take();
  stage.Driver().Wait(seconds);
  WriteWav(folder / "Firefight.wav", recorder.Take());
  stage.RequireNoErrors();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  float seconds = 40;
  float calmSeconds = 20;
  std::string fightLevel;
  std::string walkLevel = "Jungle02";
  std::string barrelLevel = "Desert09";
  std::uint64_t seed = 0;
  CLI::App app(
      "Records what Hushfire plays: the main screen, the combat music, a level's calm start, a "
      "whole level played by the bot, chains of barrels, and the busiest firefight.");
  app.add_option("FOLDER", folder, "Where the WAV files go")->required();
  app.add_option("--seconds", seconds, "The length of the takes of music and fight")
      ->capture_default_str();
  app.add_option("--calm", calmSeconds, "The length of the level's calm start")
      ->capture_default_str();
  app.add_option("--level", fightLevel,
                 "The level of the fight; by default the one with most enemies");
  app.add_option("--walk", walkLevel, "The level whose start and whole are recorded")
      ->capture_default_str();
  app.add_option("--barrels", barrelLevel, "The level whose barrels are set off")
      ->capture_default_str();
  app.add_option("--seed", seed, "The seed of the game whose level the bot plays")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    // The busiest level is found by a game of its own, which must come first.
    if (fightLevel.empty()) fightLevel = Bench::BusiestLevel();
    std::filesystem::create_directories(folder);
    RecordMainScreen(folder, seconds);
    RecordLevel(folder, calmSeconds, walkLevel, seed);
    RecordBarrels(folder, barrelLevel);
    RecordFirefight(folder, seconds, fightLevel);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
