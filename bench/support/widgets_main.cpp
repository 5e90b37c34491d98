// The main program of a benchmark that opens windows: one application
// object, no display unless one is chosen, and no end when the last window
// closes between two runs.
#include "bench/support/widgets_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace zuv::bench {

namespace {
std::vector<std::function<void()>>& cleanups()
{
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void AtApplicationEnd(std::function<void()> cleanup)
{
    cleanups().push_back(std::move(cleanup));
}

} // namespace zuv::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& cleanup : zuv::bench::cleanups())
        cleanup();
    return 0;
}
