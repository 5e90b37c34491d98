// Start-up of a small program: the time from starting its process to its
// first painted window, beside the time to start a process of the same
// program that ends at once. Runs under whatever display QT_QPA_PLATFORM
// chooses (offscreen, or a real or virtual X display); offscreen unless one
// is chosen, like the other benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/child_process.h"

namespace {

const bool kPlatformChosen = [] {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr || *std::getenv("QT_QPA_PLATFORM") == '\0') {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  return true;
}();

void FirstShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    const std::optional<std::string> said = zuv::bench::OutputOf(ZUV_FIRST_WINDOW, {});
    if (!said || said->find("shown") == std::string::npos) {
      state.SkipWithError("the program did not show its window");
    }
  }
}
BENCHMARK(FirstShownWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void PlainProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    if (!zuv::bench::OutputOf(ZUV_FIRST_WINDOW, {"--exit"})) {
      state.SkipWithError("the program could not be started");
    }
  }
}
BENCHMARK(PlainProcessStart)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
