/*
 * Boots the game through its driver, plays it into a run, and swaps levels in that run on request.
 * To find the busiest or largest level it enters each one in a stage of its own, once for the
 * whole program, and keeps the sizes.
 */
#include "bench/Stage.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Data/Resources.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "playtest/GameView.h"

namespace Bench {
namespace {

using namespace Engine;

struct LevelSize {
  std::string Id;
  std::size_t Enemies = 0;
  float Floor = 0;
};

std::vector<LevelSize> MeasureLevels() {
  Stage stage;
  const auto& game = Stage::Game();
  std::vector<LevelSize> sizes;
  for (const std::string& id : Resources::Names("scenes")) {
    // Scenes without an entry in the level table are not levels to play, and are passed over.
    if (!game.Configs.LevelInfo.Find(id)) continue;
    stage.Enter(id);
    const Vec3 half = game.Level.CameraBounds->WorldBounds().Extents;
    // Extents are half sizes: 10 by 15 gives 4 * 150 = 600 square metres.
    sizes.push_back({id, game.Level.Enemies().size(), 4 * half.x * half.z});
  }
  return sizes;
}

const std::vector<LevelSize>& LevelSizes() {
  // Measured at the first call; the stage is gone by the time the sizes are returned.
  static const std::vector<LevelSize> sizes = MeasureLevels();
  return sizes;
}

}  // namespace

Stage::Stage(const std::filesystem::path& assetFolder, bool listens, std::uint64_t seed)
    : driver({assetFolder, dataFolder.Path(), seed}) {
  // Opened before the first Until, which runs the first frames.
  if (listens && !GetSystem<AudioSystem>().OpenLoopback(false)) {
    throw Playtest::Failure("The loopback device could not be opened");
  }
  driver.Until("MainScreen", 5);
  Game().Player.MaxLevel = 2;
  driver.Tap("PlayButton");
  driver.Until("none", 5);
}

void Stage::Enter(const std::string& levelId) {
  auto& session = Game().Player.Session;
  // Overwrites the level at the run's present place, which the command then loads.
  session.GeneratedLevels.Set(session.CurrentLevel, levelId);
  driver.Debug("ApplyPendingLevel");
  driver.Until("none", 5);
}

void Stage::RequireNoErrors() const {
  if (driver.Errors() > 0) throw Playtest::Failure("The game has logged an error");
}

GameModel::Game::GameData& Stage::Game() { return Playtest::Service<GameModel::Game::GameData>(); }

std::optional<float> WalkingDistance(Vec3 from, Vec3 to) {
  NavMeshPath path;
  // A path that gets only part of the way counts as none.
  if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path) ||
      path.Status != NavMeshPathStatus::PathComplete) {
    return {};
  }
  float length = 0;
  for (std::size_t i = 1; i < path.Corners.size(); ++i) {
    length += glm::distance(path.Corners[i - 1], path.Corners[i]);
  }
  return length;
}

std::string BusiestLevel() {
  // Pairs compare enemies first, and floor only on a tie: (12, 500) beats (12, 400) and (11, 900).
  const auto crowd = [](const LevelSize& level) { return std::pair(level.Enemies, level.Floor); };
  return std::ranges::max(LevelSizes(), {}, crowd).Id;
}

std::string LargestLevel() { return std::ranges::max(LevelSizes(), {}, &LevelSize::Floor).Id; }

}  // namespace Bench
