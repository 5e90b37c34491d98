// The main program of the benchmarks that open windows (widgets_main.cpp):
// what a benchmark must undo while the application object still stands.
#pragma once

#include <functional>

namespace zuv::bench {

// Runs the cleanup after the last benchmark and before the application
// object goes: windows made on first use and kept for every run are
// closed there, not after the application has gone.
void AtApplicationEnd(std::function<void()> cleanup);

} // namespace zuv::bench
