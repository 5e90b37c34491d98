// The statistics program's chart windows on ten years of data, each from
// loading the window until its chart, drawn from the tables, is painted
// (offscreen unless a display is chosen), beside a plain read of the tables
// that window draws from. Every window should be drawn within three times
// its plain read.
#include "bench/support/ten_years.h"
#include "bench/support/widgets_main.h"
#include "charts/chart_data.h"
#include "charts/chart_window.h"
#include "charts/charts_program.h"
#include "platform/db/database.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
    // A day's eaten grams, and its calories and their shares as the main
    // program stores them: whole calories, shares as fractions of them.
    Exec(db, R"(UPDATE "19" SET "P1" = 95 + rowid % 20, "c1" = 290 + rowid % 40, "f1" = 45 + rowid % 10)");
    Exec(db, R"(UPDATE "19" SET "Tcal" = 4 * "c1" + 4 * "P1" + 9 * "f1",
                "Pratio" = 4.0 * "P1" / (4 * "c1" + 4 * "P1" + 9 * "f1"),
                "Cratio" = 4.0 * "c1" / (4 * "c1" + 4 * "P1" + 9 * "f1"),
                "Fratio" = 9.0 * "f1" / (4 * "c1" + 4 * "P1" + 9 * "f1"))");
    Exec(db, "COMMIT");
    sqlite3_close(db);
    // The shares a day stores are fractions of its calories: charted in
    // whole per cent, rounded down, the three of a day add up to 98 to 100.
    db::Database database = db::Database::open(tenYears().file("123.mdb"));
    const charts::NutrientShareData shares = charts::nutrientShareData(database).value();
    for (const charts::NutrientShareRow& day : shares.rows) {
        const int sum = day.protein + day.carbohydrate + day.fat;
        if (sum < 98 || sum > 100)
            throw std::runtime_error("The shares of " + day.label + " add up to " + std::to_string(sum) +
                                     " %, which no day of the main program does");
    }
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
    // Closed while the application object stands, so the run ends cleanly
    // and the ten-year folder is removed.
    static Program* shared = [] {
        auto* made = new Program;
        bench::AtApplicationEnd([made] { delete made; });
        return made;
    }();
    return *shared;
}

// Each window and the tables it reads.
struct Window {
    const char* name;
    std::vector<std::string> tables;
};
const Window kWindows[] = {
    {"frmStatsWEandWA", {"3", "33"}},
    {"frmStatsWEandCH", {"33"}},
    {"frmStatsWAandFat", {"33"}},
    {"frmStatsWEandCal", {"33", "19"}},
    {"frmStatsAsNUandHisNU", {"18", "19"}},
    {"frmStatsPCFHist", {"19"}},
    {"frmStatsMuscle", {"25"}},
    {"frmStatsPain", {"26"}},
};

void BM_PlainReadOfItsTables(benchmark::State& state, const Window& window)
{
    program();
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(tenYears().file("123.mdb"));
        int values = 0;
        for (const std::string& table : window.tables)
            values += bench::StepAll(db, "SELECT * FROM " + QuotedName(table) + " ORDER BY rowid");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
    }
}

// Notes the first paint of a chart's plot after it shows the tables'
// records: what the user waits for.
class DrawnChartPaint : public QObject {
public:
    explicit DrawnChartPaint(charts::ChartWindow* window) : window_(window)
    {
        view_ = window->chart()->qtChart()->scene()->views().value(0);
        if (view_ != nullptr)
            view_->viewport()->installEventFilter(this);
    }
    ~DrawnChartPaint() override
    {
        if (view_ != nullptr)
            view_->viewport()->removeEventFilter(this);
    }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window_->isDrawn())
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    charts::ChartWindow* window_;
    QPointer<QGraphicsView> view_;
    bool painted_ = false;
};

// From loading the window until its chart shows the tables' records and has
// been painted. The window paints itself on the event loop, once its axes
// and their labels are laid out, as it does on the user's screen.
void BM_ChartDrawn(benchmark::State& state, const Window& window)
{
    ui::ScreenHost& host = program().host;
    const QString name = QString::fromUtf8(window.name);
    for (auto _ : state) {
        auto* screen = static_cast<charts::ChartWindow*>(host.load(name));
        const DrawnChartPaint paint(screen);
        for (int round = 0; round < 100 && host.isLoaded(name) && !paint.painted(); ++round)
            QCoreApplication::processEvents();
        if (!host.isLoaded(name) || !paint.painted() || screen->chart()->rowCount() == 0) {
            state.SkipWithError("the chart was not drawn");
            break;
        }
        state.PauseTiming();
        host.unload(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// Each window's chart beside the plain read of its tables, in one run.
const bool kRegistered = [] {
    for (const Window& w : kWindows) {
        benchmark::RegisterBenchmark((std::string("BM_PlainReadOfItsTables/") + w.name).c_str(),
                                     BM_PlainReadOfItsTables, w)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ChartDrawn/") + w.name).c_str(), BM_ChartDrawn, w)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
