#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Game/GameData.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "bench/Benchmarks.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Playtest;

constexpr int GemCount = 20;
/// Out of reach of the player's pull until the win widens it to 7 m.
constexpr float NearestGem = 2.5F;
constexpr float FarthestGem = 5.5F;
/// Far more than the gems need to arrive and the screen to settle.
constexpr int MostFramesOfAWin = 600;

/// Counts the saves of the player's record, as the store logs each.
class SaveCounter {
 public:
  int Take() { return std::exchange(saves, 0); }

 private:
  int saves = 0;
  LogListener listener{[this](LogLevel, std::string_view message) {
    if (message.starts_with("Saved Player")) ++saves;
  }};
};

bool IsAStraightWalk(Vec3 from, Vec3 to) {
  const auto walk = WalkingDistance(from, to);
  return walk && *walk < glm::distance(from, to) * 1.05F;
}

/// Drops the gems on open floor around the player, each in plain sight of it, as the guards that
/// fell there would have.
std::vector<Ref<Actor>> ScatterGems() {
  auto& game = Stage::Game();
  const Vec3 center = PositionOf(*game.Level.Player());
  std::vector<Ref<Actor>> gems;
  for (int turn = 0; std::ssize(gems) < GemCount; ++turn) {
    if (turn > GemCount * 50) throw Failure("There is too little open floor around the player");
    const float angle = static_cast<float>(turn) * 2.4F;
    const float distance =
        NearestGem + (FarthestGem - NearestGem) * static_cast<float>(turn % 7) / 6;
    const Vec3 wanted = center + Vec3(std::sin(angle), 0, std::cos(angle)) * distance;
    const auto floor = NavMesh::SamplePosition(wanted, 0.3F);
    if (!floor || glm::distance(*floor, center) < NearestGem || !IsAStraightWalk(center, *floor)) {
      continue;
    }
    gems.emplace_back(&Service<GameModel::Services::Spawners::ActorPool>().CreateActor(
        "Gem", {*floor + Axis::Up * 0.5F}, game.Configs.CloneSheet("Gem")));
  }
  return gems;
}

/// Takes all its health, so that it dies as from a hit.
void Kill(const Ref<Actor>& enemy) {
  const auto health = GameModel::Attributes::Durability_Health(enemy->Attributes);
  health->AddReduction("Bench", health->Value());
}

/// Loads the level afresh, lets all but its last guard fall and their loot settle, and scatters
/// the gems. Returns them.
std::vector<Ref<Actor>> StageTheLastKill(Stage& stage, const std::string& level,
                                         Ref<Actor>& lastEnemy) {
  Stage::Game().Player.Session.ResetPendingLevel();
  stage.Enter(level);
  auto enemies = Stage::Game().Level.Enemies();
  if (enemies.empty()) throw Failure("The level has no guard to win it by");
  lastEnemy = enemies.back();
  enemies.pop_back();
  std::ranges::for_each(enemies, Kill);
  auto gems = ScatterGems();
  stage.Driver().Wait(1);
  // The first drawing of a level bakes its scenery, which is no part of a win.
  Renderer::Get().Draw();
  if (!std::ranges::all_of(gems, [](const auto& gem) { return gem->Object().ActiveSelf(); })) {
    throw Failure("A gem was taken before the level was won");
  }
  return gems;
}

}  // namespace

void WonLevel(benchmark::State& state) {
  const std::string level = BusiestLevel();
  Stage stage;
  SaveCounter saves;
  Ref<Actor> lastEnemy;
  std::vector<Ref<Actor>> gems;
  const auto winIsOver = [&] {
    return std::ranges::none_of(gems, [](const auto& gem) { return gem->Object().ActiveSelf(); }) &&
           TopPopup() == "WinScreen" && ScreensAreAtRest();
  };

  int wins = 0;
  int framesOfThisWin = 0;
  double frames = 0;
  double savesInAll = 0;
  int mostSavesInAFrame = 0;
  const auto nextWin = [&] {
    if (!gems.empty() && !winIsOver()) return;
    if (!gems.empty()) ++wins;
    gems = StageTheLastKill(stage, level, lastEnemy);
    Kill(lastEnemy);
    saves.Take();
    framesOfThisWin = 0;
  };
  TimeEach(
      state,
      [&] {
        stage.Driver().RunFrame();
        Renderer::Get().Draw();
        const int savesOfThisFrame = saves.Take();
        savesInAll += savesOfThisFrame;
        mostSavesInAFrame = std::max(mostSavesInAFrame, savesOfThisFrame);
        ++frames;
        if (++framesOfThisWin > MostFramesOfAWin) throw Failure("The gems did not all arrive");
      },
      nextWin);

  state.counters["wins"] = wins;
  state.counters["gems_per_win"] = GemCount;
  state.counters["saves_per_frame"] = savesInAll / frames;
  state.counters["most_saves_in_a_frame"] = mostSavesInAFrame;
  state.SetLabel(level);
  stage.RequireNoErrors();
}

}  // namespace Bench
