#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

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
/// How often the live threads whose names begin so have taken memory from the heap in any way:
/// `malloc` and its kin as well, which the libraries of C, the drivers' among them, call.
std::size_t HeapAllocationsOfThreadsNamed(std::string_view prefix);

/// What SDL names the thread that asks for the speakers' sound.
constexpr std::string_view SpeakersThread = "SDLAudio";
/// How often that thread has called OpenAL's functions of sources, buffers and the listener.
std::size_t SpeakersOpenAlCalls();

/// What the whole program holds on the heap now.
double HeapKibibytes();

/// Runs the benchmark's iterations, and adds the counters "p99_ms" and "worst_ms": the mean alone
/// would hide a stutter. What `untimed` does before each iteration counts in no figure.
void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& untimed = {});

}  // namespace Bench
