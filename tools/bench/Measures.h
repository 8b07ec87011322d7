#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>

namespace Bench {

/// Real time since it was made.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start = Clock::now();
};

/// How often this thread has called `operator new`.
std::size_t AllocationCount();
/// How often any thread has. The libraries of C, the drivers' among them, do not call it.
std::size_t AllocationCountOfAllThreads();

/// What the whole program holds on the heap now.
double HeapKibibytes();

/// Runs the benchmark's iterations, and adds the counters "p99_ms" and "worst_ms": the mean alone
/// would hide a stutter. What `untimed` does before each iteration counts in no figure.
void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& untimed = {});

}  // namespace Bench
