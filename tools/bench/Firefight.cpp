#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "bench/Benchmarks.h"
#include "bench/Fight.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {

namespace {

/// Opens the speakers, by default SDL's disk driver writing to nowhere in real time, as a sound
/// card plays; another driver may be named in SDL_AUDIODRIVER.
void OpenSpeakers() {
  setenv("SDL_AUDIODRIVER", "disk", 0);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
  if (!Engine::GetSystem<Engine::AudioSystem>().OpenDevice()) {
    throw Playtest::Failure("The speakers could not be opened");
  }
}

}  // namespace

void Firefight(benchmark::State& state) {
  using namespace Engine;
  using namespace Playtest;
  const bool heard = state.range(0) != 0;
  const std::string level = BusiestLevel();
  Stage stage;
  if (heard) OpenSpeakers();
  const auto enemies = StartFight(stage, level);

  stage.Driver().Wait(15);
  Renderer::Get().Draw();

  const auto mixedBefore = GetSystem<AudioSystem>().MixStatistics();
  const std::size_t mixAllocations = HeapAllocationsOfThreadsNamed(SpeakersThread);
  const std::size_t mixOpenAlCalls = SpeakersOpenAlCalls();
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
  if (heard) {
    // The mixing runs on the speakers' thread, beside the frame; this is its time for each frame.
    const auto mixed = GetSystem<AudioSystem>().MixStatistics();
    const double mixingMilliseconds = 1000 * (mixed.Seconds - mixedBefore.Seconds);
    // The first, short round may see no block of the speakers go by.
    if (mixed.Frames == mixedBefore.Frames && state.iterations() > 100) {
      throw Failure("Nothing was mixed");
    }
    state.counters["mix_ms"] = {mixingMilliseconds, benchmark::Counter::kAvgIterations};
    // A block of the heap can be slow to get, and the speakers must never wait.
    const std::size_t allocated = HeapAllocationsOfThreadsNamed(SpeakersThread) - mixAllocations;
    // Nor wait on a lock of OpenAL's that the game's thread holds.
    const std::size_t called = SpeakersOpenAlCalls() - mixOpenAlCalls;
    state.counters["mix_allocations"] = static_cast<double>(allocated);
    state.counters["mix_openal_calls"] = static_cast<double>(called);
    if (allocated > 0 || called > 0) {
      throw Failure("The speakers' thread allocated " + std::to_string(allocated) +
                    " times and called OpenAL's sources, buffers or listener " +
                    std::to_string(called) + " times");
    }
    // And for each second of sound: the share of one core that it takes, in thousandths.
    state.counters["mix_ms_per_s"] =
        mixingMilliseconds * AudioSystem::LoopbackRate /
        std::max(1.0, static_cast<double>(mixed.Frames - mixedBefore.Frames));
  }
  state.SetLabel(level);
  stage.RequireNoErrors();
}

}  // namespace Bench
