#include <string>

#include "Engine/Rendering/Renderer.h"
#include "bench/Benchmarks.h"
#include "bench/Fight.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {

void Firefight(benchmark::State& state) {
  using namespace Engine;
  using namespace Playtest;
  const std::string level = BusiestLevel();
  Stage stage;
  const auto enemies = StartFight(stage, level);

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
