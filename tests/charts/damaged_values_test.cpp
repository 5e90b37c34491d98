// Every chart window over a value another program damaged in the table it
// reads: the user is told in a critical box that names the table and the
// field, the failing window does not stay half-drawn, and the program goes
// on (or ends with the launcher, as after such a message) without aborting.
// The first window, drawn as the main window opens, has its own test of the
// start.
#include "charts/charts_program.h"
#include "platform/ui/screen_host.h"
#include "tests/charts/charts_fixture.h"
#include "tests/support/damaged_file.h"

#include <QAction>
#include <QCoreApplication>

namespace zuv::charts::test {
namespace {

using zuv::test::Damage;

struct DamagedChart {
  const char* item;    // the main window's menu item
  const char* window;  // the chart window it opens
  Damage damage;
  const char* table;
  const char* field;
};

void PrintTo(const DamagedChart& c, std::ostream* os) { *os << c.window; }

class DamagedValues : public ChartsFixture, public ::testing::WithParamInterface<DamagedChart> {
 protected:
  DamagedValues() : settings_(std::filesystem::path(temp_.path().toStdString()) / "settings.ini") {
    // Three weeks with a body size each week, meals, a training day after
    // the muscle-hit table's seed row, and a day of pain.
    for (int day = 1; day <= 21; ++day) addCondition(may(day), 70 + day * 0.1, 80 - day * 0.1);
    for (int day : {7, 14, 21}) addBodySize(may(day), 100 + day, 30, 50, 20);
    for (int day = 1; day <= 3; ++day) {
      addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0 + day}});
      addRow("19",
             {{"Date", may(day)}, {"Tcal", int16_t(1900 + day)}, {"Pratio", 0.3}, {"Cratio", 0.5}, {"Fratio", 0.2}});
    }
    addRow("25", {{"Date", may(3)}, {"Pecs", int16_t(2)}});
    addRow("26", {{"Date", may(3)}, {"Pecs", int16_t(2)}});
  }
  void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }

  ui::ScriptedServices services_;
  sys::SettingsStore settings_;
  ChartsProgram program_{services_.services(), settings_};
};

TEST_P(DamagedValues, AreNamedInACriticalBoxAndTheProgramGoesOn) {
  const DamagedChart& c = GetParam();
  program_.host().load("frmStatsMain");
  settle();
  ASSERT_TRUE(services_.messages.shown().empty()) << services_.messages.shown()[0].text.toStdString();
  zuv::test::DamageFile(folder_.file("123.mdb"), {c.window, c.damage, c.table, c.field});

  program_.host().screen("frmStatsMain")->control<QAction>(c.item)->trigger();
  settle();

  ASSERT_EQ(services_.messages.shown().size(), 1u);
  const auto& box = services_.messages.shown()[0];
  EXPECT_EQ(box.icon, ui::BoxIcon::Critical);
  EXPECT_TRUE(zuv::test::Names(box.text.toStdString(), c.table)) << box.text.toStdString();
  EXPECT_TRUE(zuv::test::Names(box.text.toStdString(), c.field)) << box.text.toStdString();
  // The program ended with the launcher, as after a chart without data, or
  // went on with its main window without the failing one.
  if (services_.end.ended()) {
    ASSERT_EQ(services_.starter.starts().size(), 1u);
    EXPECT_EQ(services_.starter.starts()[0].fileName, "launcher.exe");
  } else {
    EXPECT_FALSE(program_.host().isLoaded(c.window));
    EXPECT_TRUE(program_.host().isLoaded("frmStatsMain"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DamagedValues,
    ::testing::Values(DamagedChart{"mnuStatsWeAndCh", "frmStatsWEandCH", Damage::TextInNumber, "33", "Chest"},
                      DamagedChart{"mnuStatsWandFat", "frmStatsWEandFat", Damage::TextInNumber, "33", "FatRatio"},
                      DamagedChart{"mnuStatsWEandBiceps", "frmStatsWEandBi", Damage::TextInNumber, "33", "Biceps"},
                      DamagedChart{"mnuWEandThigh", "frmStatsWEandThigh", Damage::TextDate, "33", "Date"},
                      DamagedChart{"mnuStatsWEandCal", "frmStatsWEandCal", Damage::TextInNumber, "19", "Tcal"},
                      DamagedChart{"mnuWAandChest", "frmStatsWAandCH", Damage::NullDate, "33", "Date"},
                      DamagedChart{"mnuStatsWAandFat", "frmStatsWAandFat", Damage::TextInNumber, "33", "FatRatio"},
                      DamagedChart{"mnuStatsWAandBiceps", "frmStatsWAandBi", Damage::TextInNumber, "33", "Biceps"},
                      DamagedChart{"mnuStatsWAandThigh", "frmStatsWAandThigh", Damage::TextInNumber, "33", "Thigh"},
                      DamagedChart{"mnuStatsWAandCal", "frmStatsWAandCal", Damage::TextDate, "19", "Date"},
                      DamagedChart{"mnuStatsASNUandNUHIST", "frmStatsAsNUandHisNU", Damage::TextInNumber, "18", "Tcal"},
                      DamagedChart{"mnuStatsPCFHist", "frmStatsPCFHist", Damage::TextInNumber, "19", "Pratio"},
                      DamagedChart{"mnuStatsMuscleHit", "frmStatsMuscle", Damage::TextDate, "25", "Date"},
                      DamagedChart{"mnuStatsPainHist", "frmStatsPain", Damage::TextInNumber, "26", "Pecs"}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace zuv::charts::test
