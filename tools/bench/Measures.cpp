#include "bench/Measures.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

thread_local std::size_t allocations = 0;
std::atomic<std::size_t> allocationsEverywhere = 0;

}  // namespace

// NOLINTBEGIN(*-no-malloc)
void* operator new(std::size_t size) {
  ++allocations;
  allocationsEverywhere.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// NOLINTEND(*-no-malloc)

namespace Bench {

std::size_t AllocationCount() { return allocations; }

std::size_t AllocationCountOfAllThreads() { return allocationsEverywhere.load(); }

double HeapKibibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& untimed) {
  std::vector<double> times;
  times.reserve(state.max_iterations);
  while (state.KeepRunning()) {
    if (untimed) {
      state.PauseTiming();
      untimed();
      state.ResumeTiming();
    }
    const Stopwatch stopwatch;
    work();
    times.push_back(stopwatch.Milliseconds());
  }
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}

}  // namespace Bench
