// Every chart window over a history of 400 days whose last rows a clock set
// wrong has dated: tomorrow, a year ahead, or a day before the row stored
// before them. No such date is damage: each of the fifteen windows draws,
// without a box, and where the date left rows undrawn or the month ahead of
// today, the note beside the chart names the table it read.
#include "charts/charts_program.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "tests/charts/charts_fixture.h"

#include <QCoreApplication>
#include <QLabel>

namespace zuv::charts::test {
namespace {

constexpr int kDays = 400;
// The history's last day, 2025-01-01 plus 399 days.
const basic::Date kLastDay = basic::DateSerial(2026, 2, 4);

struct ClockShift {
  const char* name;
  const char* sql;  // run on every table the charts read, as {t}
};

void PrintTo(const ClockShift& c, std::ostream* os) { *os << c.name; }

const char* const kTables[] = {"3", "33", "18", "19", "25", "26"};

const char* const kWindows[] = {"frmStatsWEandWA",    "frmStatsWEandCH",  "frmStatsWEandFat", "frmStatsWEandBi",
                                "frmStatsWEandThigh", "frmStatsWAandCH",  "frmStatsWAandFat", "frmStatsWAandBi",
                                "frmStatsWAandThigh", "frmStatsWEandCal", "frmStatsWAandCal", "frmStatsAsNUandHisNU",
                                "frmStatsPCFHist",    "frmStatsMuscle",   "frmStatsPain"};

class ClockShiftedHistory : public ChartsFixture, public ::testing::WithParamInterface<ClockShift> {
 protected:
  ClockShiftedHistory() : settings_(std::filesystem::path(temp_.path().toStdString()) / "settings.ini") {
    writeHistory(kDays);
    for (const char* table : kTables) {
      std::string sql = GetParam().sql;
      for (std::size_t at = sql.find("{t}"); at != std::string::npos; at = sql.find("{t}")) {
        sql.replace(at, 3, std::string("\"") + table + "\"");
      }
      db::Database db = database();
      db.execute(sql);
    }
  }
  void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }

  const sys::FixedToday today_{kLastDay};
  ui::ScriptedServices services_;
  sys::SettingsStore settings_;
  ChartsProgram program_{services_.services(), settings_};
};

TEST_P(ClockShiftedHistory, EveryWindowDraws) {
  program_.host().load("frmStatsMain");
  settle();
  for (const char* window : kWindows) {
    SCOPED_TRACE(window);
    if (!program_.host().isLoaded(window)) program_.host().load(window);
    settle();
    ASSERT_TRUE(program_.host().isLoaded(window));
    ui::Screen* screen = program_.host().screen(window);
    ui::Chart* chart = screen->control<ui::Chart>("MSChart1");
    EXPECT_TRUE(chart->data(1, 1) || chart->data(1, 4)) << "nothing drawn";
    if (auto* note = screen->findChild<QLabel*>("lblNote")) {
      EXPECT_TRUE(note->text().contains(" of table \"")) << note->text().toStdString();
      EXPECT_TRUE(note->text().contains("temp.mdb")) << note->text().toStdString();
    }
  }
  EXPECT_TRUE(services_.messages.shown().empty()) << services_.messages.shown()[0].text.toStdString();
  EXPECT_FALSE(services_.end.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ClockShiftedHistory,
    ::testing::Values(
        ClockShift{"LastRowTomorrow",
                   "UPDATE {t} SET \"Date\" = date('2026-02-05') WHERE rowid = (SELECT max(rowid) FROM {t})"},
        ClockShift{
            "LastRowsAYearAhead",
            "UPDATE {t} SET \"Date\" = date(\"Date\", '+1 year') WHERE rowid > (SELECT max(rowid) - 3 FROM {t})"},
        ClockShift{"YesterdaysRowStoredAfterTodays",
                   "UPDATE {t} SET \"Date\" = date((SELECT \"Date\" FROM {t} ORDER BY rowid DESC LIMIT 1), '+1 day') "
                   "WHERE rowid = (SELECT max(rowid) - 1 FROM {t})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::charts::test
