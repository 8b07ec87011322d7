/*
 * Replaces the program's allocation functions with counting ones, and turns counts and times into
 * benchmark figures. There are two counts: calls of operator new on the calling thread, and
 * allocations of any kind for each thread, kept in a table that other threads can read.
 */
#include "bench/Measures.h"

#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

// The C library's own allocator, which the counting ones below hand each call on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

thread_local std::size_t allocations = 0;

/// How often each thread has taken memory from the heap, in any way: a table that itself takes
/// none, so that counting cannot count itself.
struct ThreadAllocations {
  std::atomic<long> thread = 0;
  std::atomic<std::size_t> count = 0;
};
std::array<ThreadAllocations, 512> threads;
std::atomic<std::size_t> threadsSeen = 0;
thread_local ThreadAllocations* thisThread = nullptr;

void CountAllocation() {
  if (!thisThread) {
    // Each thread gets a slot of its own, as fetch_add hands out each number once. Threads that
    // find the table full go uncounted, but raise the number at each try, so readers must cap it
    // at the table's size.
    const std::size_t slot = threadsSeen.fetch_add(1, std::memory_order_relaxed);
    if (slot >= threads.size()) return;
    thisThread = &threads[slot];
    thisThread->thread = syscall(SYS_gettid);
  }
  thisThread->count.fetch_add(1, std::memory_order_relaxed);
}

/// Empty once the thread has ended.
std::string ThreadName(long thread) {
  // The name is looked up when counts are read, so a thread that was named after its first
  // allocation is still found.
  std::string name;
  std::getline(std::ifstream("/proc/self/task/" + std::to_string(thread) + "/comm"), name);
  return name;
}

}  // namespace

// NOLINTBEGIN(*-no-malloc)
extern "C" {
void* malloc(std::size_t size) {
  CountAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  CountAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
  CountAllocation();
  return __libc_realloc(memory, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
  *memory = memalign(alignment, size);
  // Null is a failure only if memory was asked for.
  return *memory || size == 0 ? 0 : ENOMEM;
}
}

void* operator new(std::size_t size) {
  ++allocations;
  // The C library may answer a request for 0 bytes with null, which would pass for a failure here,
  // so at least 1 is asked for.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

// Memory from the counting functions is the C library's own, so its free, which is not replaced,
// takes it back.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// NOLINTEND(*-no-malloc)

namespace Bench {

std::size_t AllocationCount() { return allocations; }

std::size_t HeapAllocationsOfThreadsNamed(std::string_view prefix) {
  std::size_t count = 0;
  const std::size_t seen = std::min(threadsSeen.load(), threads.size());
  for (std::size_t slot = 0; slot < seen; ++slot) {
    if (ThreadName(threads[slot].thread).starts_with(prefix)) count += threads[slot].count;
  }
  return count;
}

double HeapKibibytes() {
  const auto heap = mallinfo2();
  // Blocks in use in the arenas, plus the large ones that are mapped separately.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& untimed) {
  std::vector<double> times;
  // Reserved ahead, so that noting a time does not allocate between iterations.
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
  // Of 200 sorted times this takes index 198, the second worst. Up to 100 iterations it is the
  // last one, equal to the worst.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}

}  // namespace Bench
