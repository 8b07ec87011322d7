#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/Benchmarks.h"

namespace {

benchmark::internal::Benchmark* Register(const char* name, void (*work)(benchmark::State&)) {
  return benchmark::RegisterBenchmark(name, work)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  // First, so that it finds the program as cold as a player does.
  Register("Boot", Bench::Boot);
  Register("Crowd", Bench::Crowd)->Arg(12)->Arg(50)->Arg(200);
  Register("Firefight", Bench::Firefight)->ArgName("heard")->Arg(0)->Arg(1);
  Register("WonLevel", Bench::WonLevel);
  Register("LevelRefresh", Bench::LevelRefresh);

  // A 99th percentile needs some hundreds of frames. The command line comes later, and wins.
  std::string leastTime = "--benchmark_min_time=3";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, leastTime.data());
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  benchmark::Shutdown();
}
