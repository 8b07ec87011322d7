#pragma once

#include <benchmark/benchmark.h>

/// Each stages its work in the real game, and throws when the game does not do that work.
namespace Bench {

/// From nothing to the main screen at rest, drawn.
void Boot(benchmark::State& state);

/// One frame but for drawing: as many guards as the argument says patrol 40 x 40 metres among 60
/// walls, with every cone built, while the player circles unnoticed.
void Crowd(benchmark::State& state);

/// One frame of the busiest level in mid-fight, with the HUD, drawn and finished; with the argument
/// 1, also heard through the speakers.
void Firefight(benchmark::State& state);

/// One frame of a won level that pulls in twenty gems, from its last kill until the gems are in
/// and the win screen has come to rest, drawn. It also counts the saves of the player's record.
void WonLevel(benchmark::State& state);

/// The largest level saved, unloaded and loaded again with its navigation mesh, and its first frame
/// drawn, which bakes the scenery.
void LevelRefresh(benchmark::State& state);

}  // namespace Bench
