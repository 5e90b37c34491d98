// The statistics program's start over a damaged or missing working copy:
// one clear message that names the table, row and field at fault, says that
// the file is damaged and that the next START makes it again, or says there
// is no data yet; the file is left exactly as it was. Damage closes the
// first chart only: the program stays, and a chart over other tables can
// still be opened.
#include "charts/chart_window.h"
#include "charts/charts_program.h"
#include "platform/ui/chart.h"
#include "tests/charts/charts_fixture.h"
#include "tests/support/damaged_file.h"

#include <QAction>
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
    for (int day = 1; day <= 5; ++day) addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0}});
    addEaten(may(1), 1900);
  }
  // The main window with its first chart, as the splash hands over.
  void openMainWindow() {
    program_.host().load("frmStatsMain");
    settle();
  }
  void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  void expectCleanEnd() {
    EXPECT_TRUE(services_.end.ended());
    ASSERT_EQ(services_.starter.starts().size(), 1u);
    EXPECT_EQ(services_.starter.starts()[0].fileName, "launcher.exe");
  }
  // The first chart closed, the program goes on, and the directed-calorie
  // chart, which reads neither "3" nor "33", draws when the file allows.
  void expectTheProgramStays(bool fileReadable) {
    EXPECT_FALSE(program_.host().isLoaded("frmStatsWEandWA"));
    EXPECT_TRUE(program_.host().isLoaded("frmStatsMain"));
    EXPECT_FALSE(services_.end.ended());
    EXPECT_TRUE(services_.starter.starts().empty());
    program_.host().screen("frmStatsMain")->control<QAction>("mnuStatsASNUandNUHIST")->trigger();
    settle();
    EXPECT_EQ(program_.host().isLoaded("frmStatsAsNUandHisNU"), fileReadable);
    if (fileReadable) {
      ui::Chart* chart = program_.host().screen("frmStatsAsNUandHisNU")->control<ui::Chart>("MSChart1");
      EXPECT_EQ(*chart->data(1, 2), 1900);
    }
    EXPECT_FALSE(services_.end.ended());
  }

  ui::ScriptedServices services_;
  sys::SettingsStore settings_;
  ChartsProgram program_{services_.services(), settings_};
};

const QString kDamagedFile =
    "123.mdb is damaged, so the chart cannot be drawn. The next START makes it again from temp.mdb.";

TEST_P(DamagedWorkingCopy, StartSaysWhatIsWrongAndChangesNothing) {
  const DamageCase& c = GetParam();
  zuv::test::DamageFile(folder_.file("123.mdb"), c);
  const std::string before = bytesOf(folder_.file("123.mdb"));

  openMainWindow();

  ASSERT_GE(services_.messages.texts().size(), 1u);
  const QString message = services_.messages.texts()[0];
  const bool wholeFile = *c.table == '\0';
  if (c.damage == Damage::NoRows) {
    EXPECT_EQ(message, kNoDataMessage);
    expectCleanEnd();
  } else {
    const QString says = wholeFile ? kDamagedFile : "The chart cannot be drawn from the records in 123.mdb.";
    EXPECT_TRUE(message.startsWith(says)) << message.toStdString();
    EXPECT_FALSE(message.contains("Type mismatch")) << message.toStdString();
    if (!wholeFile) {
      EXPECT_TRUE(zuv::test::Names(message.toStdString(), c.table)) << message.toStdString();
    }
    if (*c.field != '\0') {
      EXPECT_TRUE(zuv::test::Names(message.toStdString(), c.field)) << message.toStdString();
    }
    expectTheProgramStays(!wholeFile);
  }
  EXPECT_TRUE(bytesOf(folder_.file("123.mdb")) == before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWorkingCopy,
                         ::testing::Values(DamageCase{"NoConditionTable", Damage::NoTable, "3"},
                                           DamageCase{"NoConditionRows", Damage::NoRows, "3"},
                                           DamageCase{"NoWeightField", Damage::NoField, "3", "Weight"},
                                           DamageCase{"TextForAWeight", Damage::TextInNumber, "3", "Weight"},
                                           DamageCase{"TextForADate", Damage::TextDate, "3", "Date"},
                                           DamageCase{"NoDate", Damage::NullDate, "3", "Date"},
                                           DamageCase{"TextForABodySizeDate", Damage::TextDate, "33", "Date"},
                                           DamageCase{"ZeroBytes", Damage::ZeroBytes},
                                           DamageCase{"CutShort", Damage::CutShort},
                                           DamageCase{"Garbage", Damage::Garbage},
                                           DamageCase{"BrokenHeader", Damage::BrokenHeader}),
                         [](const auto& info) { return std::string(info.param.name); });

// A weight too large for a chart, and a day dated years ahead, are named as
// the other damage is; the first chart closes and the program stays.
TEST_F(DamagedWorkingCopy, AnOverflowingValueOrAMisdatedRowIsNamed) {
  const std::pair<const char*, const char*> cases[] = {{"Weight", "1e308"}, {"Date", "'2030-01-05'"}};
  for (const auto& [field, literal] : cases) {
    SCOPED_TRACE(field);
    storeRaw("3", 2, field, literal);
    services_.messages = {};
    openMainWindow();
    ASSERT_EQ(services_.messages.texts().size(), 1u);
    const std::string message = services_.messages.texts()[0].toStdString();
    EXPECT_NE(message.find("Row 3 of table \"3\""), std::string::npos) << message;
    EXPECT_TRUE(zuv::test::Names(message, field)) << message;
    EXPECT_EQ(message.find("Overflow"), std::string::npos) << message;
    EXPECT_FALSE(program_.host().isLoaded("frmStatsWEandWA"));
    EXPECT_FALSE(services_.end.ended());
    program_.host().unload("frmStatsMain");
    settle();
    storeRaw("3", 2, field, field == std::string_view("Weight") ? "70.3" : "'2026-05-03'");
  }
}

// A folder where the working copy belongs is a damaged file, not a missing
// one.
// START will not remove a folder it did not make, so the user is told to
// move it aside before the next START can make the file again.
TEST_F(DamagedWorkingCopy, AFolderInPlaceOfTheFileIsNamedWithWhatToDo) {
  std::filesystem::remove(folder_.file("123.mdb"));
  std::filesystem::create_directory(folder_.file("123.mdb"));
  openMainWindow();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  EXPECT_TRUE(services_.messages.texts()[0].startsWith(
      "123.mdb in this folder is a folder, not a file, so the chart cannot be drawn. Please move it out of the "
      "folder or remove it: the next START makes it again from temp.mdb."))
      << services_.messages.texts()[0].toStdString();
  expectTheProgramStays(false);
  std::filesystem::remove(folder_.file("123.mdb"));
}

TEST_F(DamagedWorkingCopy, BeforeTheFirstDayThereIsNoDataYet) {
  std::filesystem::remove(folder_.file("123.mdb"));
  openMainWindow();
  EXPECT_EQ(services_.messages.texts(), std::vector<QString>{kNoDataMessage});
  expectCleanEnd();
  EXPECT_FALSE(std::filesystem::exists(folder_.file("123.mdb")));
}

}  // namespace
}  // namespace zuv::charts::test
