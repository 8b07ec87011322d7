#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "bench/Fight.h"
#include "bench/Stage.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"

// Records what the game plays, through the loopback device. It mixes as the speakers do, but one
// frame at a time in step with the game, so that every run gives the same takes.

namespace {

using namespace Engine;
using Playtest::Driver;

/// Stereo frames, left and right in turn.
using Samples = std::vector<float>;

/// Runs the game for that long, and keeps what the speakers would play.
Samples Listen(Driver& driver, float seconds) {
  Samples samples;
  const long frames = std::lround(seconds * Driver::FrameRate);
  for (long frame = 0; frame < frames; ++frame) {
    driver.RunFrame();
    const Samples slice = GetSystem<AudioSystem>().Listen(1.F / Driver::FrameRate);
    samples.insert(samples.end(), slice.begin(), slice.end());
  }
  return samples;
}

void ListenUntilAtRest(Driver& driver, const std::string& popup) {
  constexpr float MostSeconds = 10;
  for (float waited = 0; Playtest::TopPopup() != popup || !Playtest::ScreensAreAtRest();
       waited += 1.F / Driver::FrameRate) {
    if (waited > MostSeconds) throw Playtest::Failure("No " + popup + " came");
    Listen(driver, 1.F / Driver::FrameRate);
  }
}

template <class T>
void WriteNumber(std::ofstream& file, T number) {
  file.write(reinterpret_cast<const char*>(&number), sizeof(number));
}

/// In 32-bit floating point, so that a sample past full scale would show as it is.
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
  if (!GetSystem<AudioSystem>().OpenLoopback()) {
    throw Playtest::Failure("The loopback device could not be opened");
  }
  ListenUntilAtRest(driver, "MainScreen");
  WriteWav(folder / "MainScreen.wav", Listen(driver, seconds));

  using namespace GameModel::Services::SoundEffects;
  Playtest::Service<AudioPlayer>().PlayLoop(MusicType::Combat1);
  WriteWav(folder / "CombatMusic.wav", Listen(driver, seconds));
}

/// The fight of the benchmark, once it is at its height.
void RecordFirefight(const std::filesystem::path& folder, float seconds, const std::string& level) {
  constexpr float Gathering = 15;
  Bench::Stage stage({}, true);
  Bench::StartFight(stage, level);
  Listen(stage.Driver(), Gathering);
  WriteWav(folder / "Firefight.wav", Listen(stage.Driver(), seconds));
  stage.RequireNoErrors();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  float seconds = 40;
  std::string level;
  CLI::App app("Records what Hushfire plays on the main screen, and in the busiest firefight.");
  app.add_option("FOLDER", folder, "Where the WAV files go")->required();
  app.add_option("--seconds", seconds, "The length of each take")->capture_default_str();
  app.add_option("--level", level, "The level of the fight; by default the one with most enemies");
  CLI11_PARSE(app, argc, argv);

  try {
    // The busiest level is found by a game of its own, which must come first.
    if (level.empty()) level = Bench::BusiestLevel();
    std::filesystem::create_directories(folder);
    RecordMainScreen(folder, seconds);
    RecordFirefight(folder, seconds, level);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
