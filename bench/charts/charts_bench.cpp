// The statistics program's fifteen chart windows on one, three and ten
// years of data, each from loading the window until its chart, drawn from
// the tables, is painted (offscreen unless a display is chosen), beside a
// plain read of the tables that window draws from. Every window should be
// drawn within three times its plain read. The calorie comparison is drawn
// once more on a history whose feedback was given two days of three: its
// eaten calories break at every third day, and should be drawn within twice
// the time of the unbroken line.
#include "bench/support/daily_history.h"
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
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace zuv;
using bench::Exec;
using bench::QuotedName;

namespace {

// The history's measures: weight and waist every day, body sizes, directed
// and eaten calories with their shares.
void fillMeasures(const bench::DailyHistory& history)
{
    sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
    Exec(db, "BEGIN");
    Exec(db, R"(UPDATE "3" SET "Weight" = 60 + (rowid % 200) * 0.1, "Waist" = 80 - (rowid % 100) * 0.1)");
    Exec(db, R"(UPDATE "33" SET "Chest" = 100 + rowid % 5, "Biceps" = 30 + rowid % 3, "Thigh" = 50 + rowid % 4,
                "FatRatio" = 15 + rowid % 6)");
    Exec(db, R"(UPDATE "18" SET "Tcal" = 2000 + rowid % 300)");
    Exec(db, R"(UPDATE "19" SET "Tcal" = 1900 + rowid % 250, "Pratio" = 0.199, "Cratio" = 0.597, "Fratio" = 0.205)");
    Exec(db, "COMMIT");
    sqlite3_close(db);
    // The shares a day stores are fractions of its calories: charted in
    // whole per cent, rounded down, the three of a day add up to 98 to 100.
    db::Database database = db::Database::open(history.file("123.mdb"));
    const charts::NutrientShareData shares = charts::nutrientShareData(database).value();
    for (const charts::NutrientShareRow& day : shares.rows) {
        const int sum = day.protein.value() + day.carbohydrate.value() + day.fat.value();
        if (sum < 98 || sum > 100)
            throw std::runtime_error("The shares of " + day.label + " add up to " + std::to_string(sum) +
                                     " %, which no day of the main program does");
    }
}

// Feedback two days of three: every third day's eaten calories left out.
void leaveOutEveryThirdFeedback(const bench::DailyHistory& history)
{
    sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
    Exec(db, R"(UPDATE "19" SET "Tcal" = NULL WHERE rowid % 3 = 0)");
    sqlite3_close(db);
}

enum class Feedback { EveryDay, TwoDaysOfThree };

// The program's windows on a host of their own, its main window open, on
// one history, whose folder is the current folder while the program runs.
struct Program {
    Program(const bench::DailyHistory& shown, Feedback feedback) : history(shown)
    {
        fillMeasures(history);
        if (feedback == Feedback::TwoDaysOfThree)
            leaveOutEveryThirdFeedback(history);
        enter();
        charts::defineChartsScreens(host, settings);
        host.load(QStringLiteral("frmStatsMain"));
        settle();
        for (const QString& name : host.loadedScreens())
            if (name != QStringLiteral("frmStatsMain"))
                host.unload(host.screen(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The windows read the working copy of the current folder.
    void enter() const { std::filesystem::current_path(history.folder()); }
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    const bench::DailyHistory& history;
    ui::ScriptedServices services;
    sys::SettingsStore settings{history.file("statistics.ini")};
    ui::ScreenHost host{services.services()};
};

// The program on the history a benchmark runs at, entered. The history of
// feedback two days of three is a folder of its own.
Program& program(const benchmark::State& state, Feedback feedback = Feedback::EveryDay)
{
    static std::map<std::pair<int, Feedback>, Program*> programs;
    const bench::DailyHistory& everyDay = bench::dailyHistory(state);
    Program*& shared = programs[{everyDay.years(), feedback}];
    if (shared == nullptr) {
        // Closed while the application object stands, so the run ends
        // cleanly and the history's folder is removed.
        if (feedback == Feedback::EveryDay) {
            auto* made = new Program(everyDay, feedback);
            bench::AtApplicationEnd([made] { delete made; });
            shared = made;
        } else {
            auto* history = new bench::DailyHistory(everyDay.years());
            auto* made = new Program(*history, feedback);
            bench::AtApplicationEnd([made, history] {
                delete made;
                delete history;
            });
            shared = made;
        }
    }
    shared->enter();
    return *shared;
}

// Each window and the tables it reads.
struct Window {
    const char* name;
    std::vector<std::string> tables;
};
const Window kWindows[] = {
    {"frmStatsWEandWA", {"3", "33"}},   {"frmStatsWEandCH", {"33"}},        {"frmStatsWEandFat", {"33"}},
    {"frmStatsWEandBi", {"33"}},        {"frmStatsWEandThigh", {"33"}},     {"frmStatsWAandCH", {"33"}},
    {"frmStatsWAandFat", {"33"}},       {"frmStatsWAandBi", {"33"}},        {"frmStatsWAandThigh", {"33"}},
    {"frmStatsWEandCal", {"33", "19"}}, {"frmStatsWAandCal", {"33", "19"}}, {"frmStatsAsNUandHisNU", {"18", "19"}},
    {"frmStatsPCFHist", {"19"}},        {"frmStatsMuscle", {"25"}},         {"frmStatsPain", {"26"}},
};

void BM_PlainReadOfItsTables(benchmark::State& state, const Window& window)
{
    const bench::DailyHistory& history = program(state).history;
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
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

// Whether the chart's second column has a value on two rows of three and
// none on the third, as the history of feedback two days of three holds.
bool breaksEveryThirdRow(const ui::Chart& chart)
{
    int empty = 0;
    for (int row = 1; row <= chart.rowCount(); ++row)
        empty += !chart.data(row, 2).has_value();
    return chart.rowCount() >= 3 && empty == chart.rowCount() / 3;
}

// From loading the window until its chart shows the tables' records and has
// been painted. The window paints itself on the event loop, once its axes
// and their labels are laid out, as it does on the user's screen.
void BM_ChartDrawn(benchmark::State& state, const Window& window, Feedback feedback = Feedback::EveryDay)
{
    ui::ScreenHost& host = program(state, feedback).host;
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
        if (feedback == Feedback::TwoDaysOfThree && !breaksEveryThirdRow(*screen->chart())) {
            state.SkipWithError("the eaten calories do not break at every third day");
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
    std::vector<bench::Timed> group;
    for (const Window& w : kWindows) {
        group.push_back({std::string("BM_PlainReadOfItsTables/") + w.name,
                         [&w](benchmark::State& state) { BM_PlainReadOfItsTables(state, w); }});
        group.push_back(
            {std::string("BM_ChartDrawn/") + w.name, [&w](benchmark::State& state) { BM_ChartDrawn(state, w); }});
        if (std::string(w.name) == "frmStatsAsNUandHisNU")
            group.push_back({std::string("BM_ChartDrawn/") + w.name + "/FeedbackTwoDaysOfThree",
                             [&w](benchmark::State& state) { BM_ChartDrawn(state, w, Feedback::TwoDaysOfThree); }});
    }
    bench::RegisterAtHistorySizes(group);
    return true;
}();

} // namespace
