/*
 * Times a boot and a level's reload. Boot makes a new game in an empty data folder for each
 * iteration, while LevelRefresh reloads within one game, so that what reloads leave on the heap
 * adds up.
 */
#include <string>

#include "Engine/Rendering/Renderer.h"
#include "Runtime/GameCommands/AsyncCommands/FlowCommands.h"
#include "bench/Benchmarks.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {

using namespace Engine;

void Boot(benchmark::State& state) {
  while (state.KeepRunning()) {
    const Stopwatch stopwatch;
    {
      const TemporaryFolder dataFolder;
      Playtest::Driver driver({.DataFolder = dataFolder.Path()});
      driver.RunFrame();
      Renderer::Get().Draw();
      driver.Until("MainScreen", 5);
      Renderer::Get().Draw();

      // The program's very first boot also has to load the graphics driver.
      static const double firstBoot = stopwatch.Milliseconds();
      // The static keeps its value when the library calls this function again with more
      // iterations.
      state.counters["first_ms"] = firstBoot;
      // Ending the game is no part of it.
      state.PauseTiming();
    }
    // By now the braces have destroyed the driver and then its folder, with the clock paused.
    state.ResumeTiming();
  }
}

void LevelRefresh(benchmark::State& state) {
  const std::string level = LargestLevel();
  Stage stage;
  stage.Enter(level);
  const auto refresh = [&stage] {
    const Task<> task =
        Playtest::Service<Runtime::GameCommands::AcyncCommands::RefreshLevel>().Execute();
    task.Forget();
    while (!task.Done()) stage.Driver().RunFrame();
    Renderer::Get().Draw();
  };

  for (int warmUp = 0; warmUp < 10; ++warmUp) refresh();
  // Read after the warm-up, so caches filled by the first reloads are no growth. The counter is
  // the total over all iterations.
  const double heapBefore = HeapKibibytes();
  TimeEach(state, refresh);
  state.counters["heap_growth_kib"] = HeapKibibytes() - heapBefore;
  state.SetLabel(level);
  stage.RequireNoErrors();
}

}  // namespace Bench
