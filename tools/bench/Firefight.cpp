#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "bench/Benchmarks.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Playtest;

bool IsAShortWalk(Vec3 from, Vec3 to) {
  NavMeshPath path;
  if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) return false;
  float length = 0;
  for (std::size_t i = 1; i < path.Corners.size(); ++i) {
    length += glm::distance(path.Corners[i - 1], path.Corners[i]);
  }
  return path.Status == NavMeshPathStatus::PathComplete && length < 8;
}

/// The place between two enemies to which the most can come running.
Vec3 ThickOf(const std::vector<Ref<Actor>>& enemies) {
  std::vector<Vec3> places;
  for (const auto& one : enemies) {
    for (const auto& other : enemies) {
      const auto between =
          NavMesh::SamplePosition((PositionOf(*one) + PositionOf(*other)) / 2.F, 2);
      if (one != other && between) places.push_back(*between);
    }
  }
  if (places.empty()) throw Failure("The level has too few enemies for a fight");
  return std::ranges::max(places, {}, [&](Vec3 place) {
    return std::ranges::count_if(
        enemies, [&](const auto& enemy) { return IsAShortWalk(PositionOf(*enemy), place); });
  });
}

/// Keeps the fight at its height. Hits still land, flash and show their numbers, but nobody falls.
void Toughen(const Actor& actor) {
  Durability_Health(actor.Attributes)->SetMultiplier("Bench", 999);
}

}  // namespace

void Firefight(benchmark::State& state) {
  const std::string level = BusiestLevel();
  Stage stage;
  stage.Enter(level);
  const Ref<Actor> player = Stage::Game().Level.Player();
  const auto enemies = Stage::Game().Level.Enemies();
  for (const auto& enemy : enemies) Toughen(*enemy);
  Toughen(*player);
  player->GetTransform().SetPosition(ThickOf(enemies));

  stage.Driver().Wait(15);
  Renderer::Get().Draw();

  double attackers = 0;
  double drawCalls = 0;
  double triangles = 0;
  TimeEach(state, [&] {
    stage.Driver().RunFrame();
    Renderer::Get().Draw();
    drawCalls += Renderer::Get().Statistics().DrawCalls;
    triangles += Renderer::Get().Statistics().Triangles;
    for (const auto& enemy : enemies) attackers += AiStateOf(*enemy) == "EnemyAttack" ? 1 : 0;
  });

  if (attackers < static_cast<double>(state.iterations())) throw Failure("There was no fight");
  state.counters["attackers"] = {attackers, benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
  state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
  state.SetLabel(level);
  stage.RequireNoErrors();
}

}  // namespace Bench
