// The statistics program's start over a damaged or missing working copy:
// one clear message that names the table, row and field at fault (or says
// there is no data yet), then the launcher and the end; the file is left
// exactly as it was.
#include "charts/chart_window.h"
#include "charts/charts_program.h"
#include "tests/charts/charts_fixture.h"
#include "tests/support/damaged_file.h"

#include <QCoreApplication>

#include <fstream>
#include <sstream>

namespace zuv::charts::test {
namespace {

using zuv::test::Damage;
using zuv::test::DamageCase;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class DamagedWorkingCopy : public ChartsFixture, public ::testing::WithParamInterface<DamageCase> {
 protected:
  DamagedWorkingCopy() : settings_(std::filesystem::path(temp_.path().toStdString()) / "settings.ini") {
    for (int day = 1; day <= 5; ++day) addCondition(may(day), 70 + day * 0.1, 80);
    addBodySize(may(1), 100, 30, 50, 20);
  }
  // The main window with its first chart, as the splash hands over.
  void openMainWindow() {
    program_.host().load("frmStatsMain");
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  void expectCleanEnd() {
    EXPECT_TRUE(services_.end.ended());
    ASSERT_EQ(services_.starter.starts().size(), 1u);
    EXPECT_EQ(services_.starter.starts()[0].fileName, "launcher.exe");
  }

  ui::ScriptedServices services_;
  sys::SettingsStore settings_;
  ChartsProgram program_{services_.services(), settings_};
};

TEST_P(DamagedWorkingCopy, StartSaysWhatIsWrongEndsAndChangesNothing) {
  const DamageCase& c = GetParam();
  zuv::test::DamageFile(folder_.file("123.mdb"), c);
  const std::string before = bytesOf(folder_.file("123.mdb"));

  openMainWindow();

  ASSERT_EQ(services_.messages.texts().size(), 1u);
  const QString message = services_.messages.texts()[0];
  if (c.damage == Damage::NoRows || c.damage == Damage::ZeroBytes) {
    EXPECT_EQ(message, kNoDataMessage);
  } else {
    // A file SQLite finds damaged is said to be so first.
    const QString says = c.damage == Damage::CutShort ? "123.mdb is damaged.\n\nThe chart cannot be drawn"
                                                      : "The chart cannot be drawn from the records in 123.mdb.";
    EXPECT_TRUE(message.startsWith(says)) << message.toStdString();
    EXPECT_FALSE(message.contains("Type mismatch")) << message.toStdString();
    if (*c.table != '\0') {
      EXPECT_TRUE(zuv::test::Names(message.toStdString(), c.table)) << message.toStdString();
    }
    if (*c.field != '\0') {
      EXPECT_TRUE(zuv::test::Names(message.toStdString(), c.field)) << message.toStdString();
    }
  }
  expectCleanEnd();
  EXPECT_TRUE(bytesOf(folder_.file("123.mdb")) == before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWorkingCopy,
                         ::testing::Values(DamageCase{"NoConditionTable", Damage::NoTable, "3"},
                                           DamageCase{"NoConditionRows", Damage::NoRows, "3"},
                                           DamageCase{"NoWeightField", Damage::NoField, "3", "Weight"},
                                           DamageCase{"TextForAWeight", Damage::TextInNumber, "3", "Weight"},
                                           DamageCase{"TextForADate", Damage::TextDate, "3", "Date"},
                                           DamageCase{"NoDate", Damage::NullDate, "3", "Date"},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes},
                                           DamageCase{"CutShort", Damage::CutShort}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedWorkingCopy, BeforeTheFirstDayThereIsNoDataYet) {
  std::filesystem::remove(folder_.file("123.mdb"));
  openMainWindow();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kNoDataMessage});
  expectCleanEnd();
  EXPECT_FALSE(std::filesystem::exists(folder_.file("123.mdb")));
}

}  // namespace
}  // namespace zuv::charts::test
