// The statistics program's start over a damaged or missing working copy:
// one clear message that names the table, row and field at fault, says that
// the file is damaged and that the next START makes it again, or says there
// is no data yet; the file is left exactly as it was. Damage closes the
// first chart only: the program stays, and a chart over other tables can
// still be opened. Anything but a file where the working copy or its journal
// belongs is named with what to do, and nothing is written through it.
#include "charts/chart_window.h"
#include "charts/charts_program.h"
#include "platform/ui/chart.h"
#include "tests/charts/charts_fixture.h"
#include "tests/support/damaged_file.h"
#include "tests/support/links_outside.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include <sqlite3.h>
#include <sys/stat.h>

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

class WorkingCopyCharts : public ChartsFixture {
 protected:
  WorkingCopyCharts() : settings_(std::filesystem::path(temp_.path().toStdString()) / "settings.ini") {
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

class DamagedWorkingCopy : public WorkingCopyCharts, public ::testing::WithParamInterface<DamageCase> {};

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

// A weight too large for a chart is named as the other damage is; the
// first chart closes and the program stays. A day dated years ahead is no
// damage: the chart draws up to it and says beside it which row ended it.
TEST_F(DamagedWorkingCopy, AnOverflowingValueIsNamedAndAMisdatedRowNoted) {
  storeRaw("3", 2, "Weight", "1e308");
  openMainWindow();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  const std::string message = services_.messages.texts()[0].toStdString();
  EXPECT_NE(message.find("Row 3 of table \"3\""), std::string::npos) << message;
  EXPECT_TRUE(zuv::test::Names(message, "Weight")) << message;
  EXPECT_EQ(message.find("Overflow"), std::string::npos) << message;
  EXPECT_FALSE(program_.host().isLoaded("frmStatsWEandWA"));
  EXPECT_FALSE(services_.end.ended());
  program_.host().unload("frmStatsMain");
  settle();

  storeRaw("3", 2, "Weight", "70.3");
  storeRaw("3", 2, "Date", "'2030-01-05'");
  services_.messages = {};
  openMainWindow();
  EXPECT_TRUE(services_.messages.texts().empty());
  ASSERT_TRUE(program_.host().isLoaded("frmStatsWEandWA"));
  ui::Screen* chart = program_.host().screen("frmStatsWEandWA");
  EXPECT_EQ(chart->control<ui::Chart>("MSChart1")->rowLabel(2), "5/2");
  EXPECT_EQ(chart->control<ui::Chart>("MSChart1")->rowLabel(3), "");
  const std::string note = chart->control<QLabel>("lblNote")->text().toStdString();
  EXPECT_EQ(note.rfind("Row 3 of table \"3\" is dated 2030/01/05", 0), 0u) << note;
  EXPECT_NE(note.find("3 rows from it to the last are left out"), std::string::npos) << note;
  EXPECT_NE(note.find("temp.mdb"), std::string::npos) << note;
}

// Anything but a file of its own where the working copy belongs (a folder,
// a link of any kind, even one to nothing) is named as START names it, not
// taken for a missing file; START will not remove what it did not make, so
// the user is told to move it aside before the next START can make the file
// again. Nothing where a link leads changes.
struct InTheWayCase {
  const char* name;
  std::function<void(const std::filesystem::path& workingCopy, const std::filesystem::path& outside)> make;
  const char* what;  // "{outside}" stands for the folder outside
};

void PrintTo(const InTheWayCase& c, std::ostream* os) { *os << c.name; }

class InPlaceOfTheWorkingCopy : public WorkingCopyCharts, public ::testing::WithParamInterface<InTheWayCase> {};

TEST_P(InPlaceOfTheWorkingCopy, IsNamedWithWhatToDo) {
  QTemporaryDir outsideDir;
  const std::filesystem::path outside = outsideDir.path().toStdString();
  std::filesystem::rename(folder_.file("123.mdb"), outside / "kept.mdb");
  GetParam().make(folder_.file("123.mdb"), outside);
  const std::string before = bytesOf(outside / "kept.mdb");
  openMainWindow();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  std::string what = GetParam().what;
  if (const size_t at = what.find("{outside}"); at != std::string::npos) {
    what.replace(at, 9, std::filesystem::canonical(outside).string());
  }
  EXPECT_TRUE(services_.messages.texts()[0].startsWith(QString::fromStdString(
      "The chart cannot be drawn: \"123.mdb\" in " + std::filesystem::canonical(folder_.path()).string() + " is " +
      what +
      ", not a file. Please move it out of that folder or remove it: START makes the day's working copy anew from "
      "temp.mdb.")))
      << services_.messages.texts()[0].toStdString();
  expectTheProgramStays(false);
  EXPECT_TRUE(bytesOf(outside / "kept.mdb") == before);
  std::filesystem::remove_all(folder_.file("123.mdb"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaceOfTheWorkingCopy,
    ::testing::Values(InTheWayCase{"AFolder",
                                   [](const auto& file, const auto&) { std::filesystem::create_directory(file); },
                                   "a folder"},
                      InTheWayCase{"ALinkToNothing",
                                   [](const auto& file, const auto& outside) {
                                     std::filesystem::create_symlink(outside / "gone.mdb", file);
                                   },
                                   "a link to nothing"},
                      InTheWayCase{"ALinkToADatabase",
                                   [](const auto& file, const auto& outside) {
                                     std::filesystem::create_symlink(outside / "kept.mdb", file);
                                   },
                                   "a link to \"{outside}/kept.mdb\""},
                      InTheWayCase{"ANamedPipe", [](const auto& file, const auto&) { ::mkfifo(file.c_str(), 0600); },
                                   "a named pipe"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link where a database of the installation folder or its journal belongs:
// the charts write a body-size row into the working copy, so a link in place
// of its journal is named as START names it, with what to do, and neither the
// working copy nor anything where the link leads is written. Links at
// temp.mdb are no concern of the charts, which never open it.
class LinkInTheInstallation : public WorkingCopyCharts, public ::testing::WithParamInterface<zuv::test::LinkCase> {};

TEST_P(LinkInTheInstallation, IsNamedAndNothingWhereItLeadsIsWritten) {
  const zuv::test::LinkCase& c = GetParam();
  const zuv::test::LinksOutside outside(folder_.file("123.mdb"));
  outside.place(c, folder_.path());
  const auto before = outside.checksums();
  const std::string workingCopy = bytesOf(folder_.file("123.mdb"));

  openMainWindow();
  EXPECT_TRUE(outside.checksums() == before) << "nothing outside the installation folder changes";

  if (std::string_view(c.place) == "123.mdb-journal") {
    ASSERT_EQ(services_.messages.texts().size(), 1u);
    const std::string message = services_.messages.texts()[0].toStdString();
    EXPECT_EQ(
        message.rfind(
            "The chart cannot be drawn: " + outside.named(c, std::filesystem::canonical(folder_.path()).string()), 0),
        0u)
        << message;
    EXPECT_NE(message.find("please move what stands there out of that folder"), std::string::npos) << message;
    expectTheProgramStays(false);
    EXPECT_TRUE(bytesOf(folder_.file("123.mdb")) == workingCopy);
  } else {
    EXPECT_TRUE(services_.messages.texts().empty()) << services_.messages.texts()[0].toStdString();
    EXPECT_TRUE(program_.host().isLoaded("frmStatsWEandWA"));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.file(c.place)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkInTheInstallation, ::testing::ValuesIn(zuv::test::kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A page of a long history written over: however the reading stops on it
// (a row that seems deleted, a page that will not open), it is told as
// damage, with the way on.
TEST_F(DamagedWorkingCopy, APageWrittenOverIsToldAsDamage) {
  database().execute(
      "WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n WHERE i < 400) INSERT INTO \"3\" "
      "(\"Date\", \"Weight\", \"Waist\") SELECT date('2026-05-01', '+' || (i - 1) || ' days'), 70, 80 FROM n");
  std::vector<int> leaves;
  {
    sqlite3* db = nullptr;
    sqlite3_open(folder_.file("123.mdb").c_str(), &db);
    sqlite3_stmt* pages = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = '3' AND pagetype = 'leaf'", -1, &pages, nullptr);
    while (sqlite3_step(pages) == SQLITE_ROW) leaves.push_back(sqlite3_column_int(pages, 0));
    sqlite3_finalize(pages);
    sqlite3_close(db);
  }
  ASSERT_GE(leaves.size(), 3u);
  {
    std::fstream bytes(folder_.file("123.mdb"), std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(std::streamoff(leaves[leaves.size() / 2] - 1) * 4096);
    bytes << std::string(4096, '\xff');
  }
  openMainWindow();
  ASSERT_EQ(services_.messages.texts().size(), 1u);
  EXPECT_TRUE(services_.messages.texts()[0].startsWith(kDamagedFile)) << services_.messages.texts()[0].toStdString();
  expectTheProgramStays(true);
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
