// The statistics program's chart windows on ten years of data, each from
// loading the window to the chart painted (offscreen unless a display is
// chosen), beside one plain read of the tables the charts draw from. Every
// window should be drawn in under 200 ms.
#include "bench/support/ten_years.h"
#include "charts/charts_program.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QPixmap>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

using namespace zuv;
using bench::Exec;
using bench::QuotedName;
using bench::tenYears;

namespace {

// Ten years of measures: weight and waist every day, body sizes, directed
// and eaten calories with their shares.
void fillMeasures()
{
    sqlite3* db = bench::OpenPlain(tenYears().file("123.mdb"));
    Exec(db, "BEGIN");
    Exec(db, R"(UPDATE "3" SET "Weight" = 60 + (rowid % 200) * 0.1, "Waist" = 80 - (rowid % 100) * 0.1)");
    Exec(db, R"(UPDATE "33" SET "Chest" = 100 + rowid % 5, "Biceps" = 30 + rowid % 3, "Thigh" = 50 + rowid % 4,
                "FatRatio" = 15 + rowid % 6)");
    Exec(db, R"(UPDATE "18" SET "Tcal" = 2000 + rowid % 300)");
    Exec(db, R"(UPDATE "19" SET "Tcal" = 1900 + rowid % 250, "Pratio" = 30, "Cratio" = 50, "Fratio" = 20)");
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

// The program's windows on a host of their own, its main window open, with
// the ten-year folder as the current folder.
struct Program {
    Program()
    {
        fillMeasures();
        std::filesystem::current_path(tenYears().folder());
        charts::defineChartsScreens(host, settings);
        host.load(QStringLiteral("frmStatsMain"));
        settle();
        for (const QString& name : host.loadedScreens())
            if (name != QStringLiteral("frmStatsMain"))
                host.unload(host.screen(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    ui::ScriptedServices services;
    sys::SettingsStore settings{tenYears().file("statistics.ini")};
    ui::ScreenHost host{services.services()};
};

Program& program()
{
    static Program shared;
    return shared;
}

void BM_PlainReadOfTheChartTables(benchmark::State& state)
{
    program();
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(tenYears().file("123.mdb"));
        int values = 0;
        for (const char* table : {"3", "33", "18", "19", "25", "26"})
            values += bench::StepAll(db, "SELECT * FROM " + QuotedName(table) + " ORDER BY rowid");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_PlainReadOfTheChartTables)->Unit(benchmark::kMillisecond);

void BM_ChartWindow(benchmark::State& state, const char* window)
{
    ui::ScreenHost& host = program().host;
    const QString name = QString::fromUtf8(window);
    for (auto _ : state) {
        ui::Screen* screen = host.load(name);
        auto* chart = screen->findChild<ui::Chart*>(QStringLiteral("MSChart1"));
        for (int round = 0; round < 100 && host.isLoaded(name) && chart->rowCount() == 0; ++round)
            QCoreApplication::processEvents();
        if (!host.isLoaded(name) || chart->rowCount() == 0) {
            state.SkipWithError("the chart was not drawn");
            break;
        }
        benchmark::DoNotOptimize(screen->grab());
        state.PauseTiming();
        host.unload(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

#define ZUV_CHART_BENCH(window) BENCHMARK_CAPTURE(BM_ChartWindow, window, #window)->Unit(benchmark::kMillisecond);
ZUV_CHART_BENCH(frmStatsWEandWA)
ZUV_CHART_BENCH(frmStatsWEandCH)
ZUV_CHART_BENCH(frmStatsWAandFat)
ZUV_CHART_BENCH(frmStatsWEandCal)
ZUV_CHART_BENCH(frmStatsAsNUandHisNU)
ZUV_CHART_BENCH(frmStatsPCFHist)
ZUV_CHART_BENCH(frmStatsMuscle)
ZUV_CHART_BENCH(frmStatsPain)
#undef ZUV_CHART_BENCH

} // namespace
