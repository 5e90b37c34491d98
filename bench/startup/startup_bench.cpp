// Start-up of a small program: the time from starting its process to its
// first painted window, beside the time to start a process of the same
// program that ends at once. Runs under whatever display QT_QPA_PLATFORM
// chooses (offscreen, or a real or virtual X display).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

extern char** environ;

namespace {

// Starts the program and waits until it has written "shown" (or ended).
bool runOnce(const char* argument) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char program[] = ZUV_FIRST_WINDOW;
  std::string arg = argument;
  char* argv[] = {program, argument[0] != '\0' ? arg.data() : nullptr, nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string seen;
  char buffer[64];
  ssize_t n = 0;
  while (failed == 0 && seen.find("shown") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, std::size_t(n));
  }
  close(out[0]);
  int status = 0;
  if (failed == 0) waitpid(pid, &status, 0);
  return failed == 0;
}

void FirstShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (!runOnce("")) state.SkipWithError("the program could not be started");
  }
}
BENCHMARK(FirstShownWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void PlainProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    if (!runOnce("--exit")) state.SkipWithError("the program could not be started");
  }
}
BENCHMARK(PlainProcessStart)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
