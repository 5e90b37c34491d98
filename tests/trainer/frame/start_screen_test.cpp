// The start screen driven through its buttons: the day's route for every
// state of the logs, the route word, the unit flags, the handheld tables,
// the second copy, EXIT (also as the window manager's close), START pressed twice, a START copy that fails, links
// in place of the databases or their journals, and a computer's date before
// the last day's records.
#include "platform/system/single_instance.h"
#include "tests/support/database_content.h"
#include "tests/support/event_wait.h"
#include "tests/support/links_outside.h"
#include "tests/support/program_lock.h"
#include "tests/trainer/frame/trainer_fixture.h"
#include "trainer/frame/handheld_tables.h"
#include "trainer/frame/start_screen.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <ostream>

#include <sys/stat.h>

using namespace zuv;
using namespace zuv::test;
using basic::Variant;

namespace {

// The route messages exactly as the program shows them. Route cases compare the whole list of
// shown messages against one of these, so any change to the program's wording has to be made here
// too.
const QString kFeedbackToday = "Please enter your actual activity record today.";
const QString kFeedbackEarlier =
    "Before starting generating today's direction, please enter your previous activity record.";
const QString kNewDirection = "Direction-generating process starts.";
const QString kFirstRun =
    "You need to adjust setting for this program.\r\nPlease answer the questions from next screens.";
const QString kCompleted = "The direction and feedback process has been completed already for today.";

// One state of the logs before START, and what START must do with it. The day is written only when
// directionDay is set; npercent and noTraining go unchanged to addDirectionDay.
struct RouteCase {
    const char* name;
    // Stored in the first "sokutei" row's Thigh field; only the exact word "AlreadyDone" counts as
    // a finished setup.
    Variant thigh;
    bool directionDay;      // a day in "16", "18" (dated d18)
    int d18;                // days from today
    std::optional<int> d19; // days from today; none: "19" stays empty
    int npercent;
    bool noTraining;
    // Stored in the first "27" row's QX field; zero picks the gym screens, any other value the
    // floorly ones.
    int qx;
    QString message;
    QString next; // empty: the program ends
};

// gtest prints a parameter with this when a case fails; printing only the name keeps the Variant
// and QString fields out of the failure text.
void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteTest : public TrainerFixture, public ::testing::WithParamInterface<RouteCase> {};

// Writes the case's state, takes a snapshot of temp.mdb, presses START and checks the single
// message, the database names, the working copy and the screens that were loaded.
TEST_P(RouteTest, StartTakesTheDaysRoute)
{
    const RouteCase& c = GetParam();
    setFirstRow("sokutei", "Thigh", c.thigh);
    // Cast so the Variant holds a 16-bit integer, the same kind of value the settings rules test
    // FloorlyModeFlag with.
    setFirstRow("27", "QX", static_cast<int16_t>(c.qx));
    if (c.directionDay) {
        std::optional<basic::Date> d19;
        // An empty d19 leaves "19" without a row. "EmptyFeedbackLogCountsAsDayZero" in the route
        // tests shows how such a log is read.
        if (c.d19)
            d19 = kToday + *c.d19;
        addDirectionDay(kToday + c.d18, d19, c.npercent, c.noTraining);
    }
    // Taken before the program opens anything, so the checks below prove that START copied
    // temp.mdb exactly and wrote nothing back into it.
    const std::string before = DatabaseContent(folder.file("temp.mdb"));

    startProgram();
    pressStart();

    // Exactly one message: a second box, such as an error, makes this fail even when the route
    // itself is right.
    EXPECT_EQ(messages(), std::vector<QString>{c.message});
    EXPECT_EQ(run().gDatabaseName, "123.mdb");
    EXPECT_EQ(run().gMasterDatabaseName, "temp.mdb");
    // The working copy is the persistent database as it was at START.
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == before);
    EXPECT_TRUE(DatabaseContent(folder.file("temp.mdb")) == before);
    // Even a route that ends the program loads the main window first; the ending branch below then
    // expects screen number "6" on it.
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(started().empty()) << "no route starts the launcher";
    // An empty next means the day is already done: the program ends, and only the start screen and
    // the main window were ever loaded.
    if (c.next.isEmpty()) {
        EXPECT_TRUE(ended());
        EXPECT_EQ(loaded(), QStringList({"AboutHalvek", "frmParent"}));
        EXPECT_EQ(mainWindow()->screenNumber(), "6");
    } else {
        EXPECT_FALSE(ended());
        EXPECT_EQ(loaded(), QStringList({"frmParent", c.next}));
        // The intake panel shows only for the new-direction route; for every other next screen
        // Frame1 must stay hidden.
        EXPECT_EQ(mainWindow()->panel(trainer::Panel::Frame1)->isVisibleTo(mainWindow()), c.next == "GetMedicalData");
    }
}

// Traced cases: "DirectionYesterdayFeedbackOlder" has d18 of -1 and d19 of -2, so the feedback
// lags behind and START asks for the earlier record on frmPrint2. "YesterdayComplete" has both at
// -1 with npercent 1, so it starts a new direction. With d19 equal to d18, npercent 1 counts as
// complete and 0 does not. noTraining sends both places to frmPrint4, while qx 1 without it picks
// frmPrint2Floorly.
INSTANTIATE_TEST_SUITE_P(
    EveryRoute, RouteTest,
    ::testing::Values(
        RouteCase{"FirstUse", "NotYet", false, 0, {}, 0, false, 0, kFirstRun, "RegistName"},
        RouteCase{"FirstUseEmptyMarker", Variant::null(), false, 0, {}, 0, false, 0, kFirstRun, "RegistName"},
        RouteCase{"FirstUseMarkerInOtherCase", "alreadydone", false, 0, {}, 0, false, 0, kFirstRun, "RegistName"},
        RouteCase{"SetupDoneNoDirectionYet", "AlreadyDone", false, 0, {}, 0, false, 0, kNewDirection, "GetMedicalData"},
        RouteCase{"CompletedToday", "AlreadyDone", true, 0, 0, 1, false, 0, kCompleted, ""},
        RouteCase{"DirectionTodayNoFeedbackYet", "AlreadyDone", true, 0, {}, 0, false, 0, kFeedbackToday, "frmPrint2"},
        RouteCase{"DirectionYesterdayFeedbackOlder", "AlreadyDone", true, -1, -2, 1, false, 0, kFeedbackEarlier,
                  "frmPrint2"},
        RouteCase{"DatesMatchButFeedbackIncomplete", "AlreadyDone", true, 0, 0, 0, false, 0, kFeedbackToday,
                  "frmPrint2"},
        RouteCase{"FloorlyFeedback", "AlreadyDone", true, -1, {}, 0, false, 1, kFeedbackEarlier, "frmPrint2Floorly"},
        RouteCase{"NoTrainingDayFeedbackAtGym", "AlreadyDone", true, -1, {}, 0, true, 0, kFeedbackEarlier, "frmPrint4"},
        RouteCase{
            "NoTrainingDayFeedbackFloorly", "AlreadyDone", true, -1, {}, 0, true, 2, kFeedbackEarlier, "frmPrint4"},
        RouteCase{"YesterdayComplete", "AlreadyDone", true, -1, -1, 1, false, 0, kNewDirection, "GetMedicalData"},
        // Setup state does not matter once a direction exists.
        RouteCase{"DirectionWithoutSetupMarker", "NotYet", true, -1, -1, 1, false, 0, kNewDirection, "GetMedicalData"}),
    [](const auto& info) { return std::string(info.param.name); });

// The route word written into the first "27" row's Data field, and whether the program must then
// go straight to the training run.
struct WordCase {
    const char* name;
    Variant word;
    bool trainingRun;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteWordTest : public TrainerFixture, public ::testing::WithParamInterface<WordCase> {};

// No START press: loading alone must either start the training run or leave the start screen
// waiting. The cases show that the first four characters are compared with their case kept, so
// "GoTRx" runs but "gotr" and "GoT" do not.
TEST_P(RouteWordTest, OnlyGoTrAtTheStartMeansTheTrainingRun)
{
    setFirstRow("27", "Data", GetParam().word);
    startProgram();
    // The training run opens frmRStretch with the number "GoTR", makes no working copy and leaves
    // gDatabaseName empty.
    if (GetParam().trainingRun) {
        EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
        EXPECT_EQ(mainWindow()->screenNumber(), "GoTR");
        EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb"))) << "the training run makes no copy";
        EXPECT_EQ(run().gDatabaseName, "");
    } else {
        // Any other word leaves the start screen as the only screen loaded.
        EXPECT_EQ(loaded(), QStringList({"AboutHalvek"})) << "the start screen waits";
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(ended());
}

INSTANTIATE_TEST_SUITE_P(Words, RouteWordTest,
                         ::testing::Values(WordCase{"GoTR", "GoTR", true}, WordCase{"GoTRx", "GoTRx", true},
                                           WordCase{"LowerCase", "gotr", false}, WordCase{"ThreeLetters", "GoT", false},
                                           WordCase{"Nutrition", "GoNU", false}, WordCase{"Empty", "", false},
                                           WordCase{"Null", Variant::null(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

using StartScreenTest = TrainerFixture;

// The word is read again when START is pressed, not only when the program loads: written between
// the two, it still leads to the training run and makes no copy.
TEST_F(StartScreenTest, WordWrittenAfterLoadIsFollowedAtStart)
{
    startProgram();
    setFirstRow("27", "Data", "GoTR");
    pressStart();
    EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
}

// Settings row values and the three flags the load must derive from them; qx is a Variant so that
// a Null place can be stored.
struct UnitCase {
    const char* name;
    Variant wMeasure, lMeasure, qx;
    int16_t pounds, inches, floorly;
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnitFlagTest : public TrainerFixture, public ::testing::WithParamInterface<UnitCase> {};

// Only the load is run; the flags are in the run state before any button is pressed.
TEST_P(UnitFlagTest, LoadTakesTheFlagsFromTheSettingsRow)
{
    const UnitCase& c = GetParam();
    setFirstRow("27", "WMeasure", c.wMeasure);
    setFirstRow("27", "LMeasure", c.lMeasure);
    setFirstRow("27", "QX", c.qx);
    startProgram();
    EXPECT_EQ(run().gWeightInPounds, c.pounds);
    EXPECT_EQ(run().gLengthInInches, c.inches);
    EXPECT_EQ(run().gFloorlyMode, c.floorly);
}

// "kg" and "CM" are not the metric words "g" and "cm", so they set the flags to 1. A Null place,
// like place 2, is not the gym.
INSTANTIATE_TEST_SUITE_P(Units, UnitFlagTest,
                         ::testing::Values(UnitCase{"Metric", "g", "cm", int16_t(0), 0, 0, 0},
                                           UnitCase{"Imperial", "ounce", "inch", int16_t(1), 1, 1, 1},
                                           UnitCase{"OtherWords", "kg", "CM", int16_t(2), 1, 1, 1},
                                           UnitCase{"Empty", "", "", Variant::null(), 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The load copies the folder texts from the first "sokutei" row unchanged: Chest becomes
// gPalmBackupFolder and Biceps becomes gPalmDesktopFolder.
TEST_F(StartScreenTest, LoadCopiesTheHandheldFolders)
{
    setFirstRow("sokutei", "Chest", "/home/me/Palm/Backup");
    setFirstRow("sokutei", "Biceps", "/opt/palm");
    startProgram();
    EXPECT_EQ(run().gPalmBackupFolder, "/home/me/Palm/Backup");
    EXPECT_EQ(run().gPalmDesktopFolder, "/opt/palm");
}

// The parameter is the length of the backup folder text stored in Chest.
class HandheldTablesTest : public TrainerFixture, public ::testing::WithParamInterface<int> {};

TEST_P(HandheldTablesTest, CreatedOnlyForABackupFolderLongerThanThirtyCharacters)
{
    {
        // The braces end this handle's scope before the program opens the same file; the tables
        // are dropped so that the test sees whether the load makes them.
        db::Database db = temp();
        db.deleteTable("111");
        db.deleteTable("181");
    }
    // A run of 'x' characters rather than a real folder: only the text's length decides whether
    // the tables are made.
    setFirstRow("sokutei", "Chest", std::string(static_cast<std::size_t>(GetParam()), 'x'));
    startProgram();
    db::Database db = temp();
    // For example, 30 characters gives no tables and 31 gives both.
    const bool wanted = GetParam() > 30;
    ASSERT_EQ(db.tableExists("111"), wanted);
    ASSERT_EQ(db.tableExists("181"), wanted);
    if (wanted) {
        std::vector<std::string> names;
        for (const auto& f : trainer::HandheldNutritionFields())
            names.push_back(f.name);
        // "181" must carry exactly the fields HandheldNutritionFields lists, in that order; "111"
        // must have twenty fields with Date last.
        EXPECT_EQ(db.fieldNames("181"), names);
        EXPECT_EQ(db.fieldNames("111").size(), 20u);
        EXPECT_EQ(db.fieldNames("111").back(), "Date");
    }
}

// 30 and 31 sit on either side of the threshold.
INSTANTIATE_TEST_SUITE_P(FolderLengths, HandheldTablesTest, ::testing::Values(30, 31));

// An existing "111" table with one row must survive a load whose 45-character folder would
// otherwise make the tables.
TEST_F(StartScreenTest, ExistingHandheldTablesKeepTheirRows)
{
    {
        db::Database db = temp();
        db::Recordset rs = db.openRecordset("111");
        rs.addNew();
        rs.setField("TName", "Squat");
        rs.update();
    }
    setFirstRow("sokutei", "Chest", std::string(45, 'x'));
    startProgram();
    db::Database db = temp();
    // One row after the load shows that the table was neither dropped nor made again; no message
    // shows that no error was raised either.
    EXPECT_EQ(db.openRecordset("111").recordCount(), 1);
    EXPECT_TRUE(messages().empty());
}

// This process holds the single-instance lock for "trainer" on the installation folder, so the
// program must refuse to start, warn with an exclamation icon and end before making any working
// copy.
TEST_F(StartScreenTest, SecondCopyIsRefused)
{
    sys::SingleInstance first(QStringLiteral("trainer"), folder.path());
    ASSERT_FALSE(first.isSecondCopy());
    startProgram();
    ASSERT_EQ(scripted.messages.shown().size(), 1u);
    EXPECT_EQ(scripted.messages.shown()[0].text, "ZUV is already open.");
    EXPECT_EQ(scripted.messages.shown()[0].icon, ui::BoxIcon::Exclamation);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
}

// The probe holds the lock in another process and signals through files: it makes "ready" once the
// lock is held, and it lets go when "stop" appears.
TEST_F(StartScreenTest, ADayRunningInAnotherProcessAndEnvironmentIsRefused)
{
    // The first copy runs with a work folder of its own; this one's work
    // folder cannot even be used (a file stands in its place).
    const std::filesystem::path ready = folder.file("ready");
    const std::filesystem::path stop = folder.file("stop");
    QProcess first;
    QProcessEnvironment elsewhere = QProcessEnvironment::systemEnvironment();
    // The probe gets a work folder of its own, so only the installation folder ties the two copies
    // together.
    elsewhere.insert("ZUV_WORK_DIR", QString::fromStdString(folder.file("other-work").string()));
    first.setProcessEnvironment(elsewhere);
    first.start(ZUV_SYSTEM_PROBE,
                {"hold-lock", "trainer", QString::fromStdString(ready.string()), QString::fromStdString(stop.string()),
                 QString::fromStdString(folder.path().string())});
    ASSERT_TRUE(first.waitForStarted(zuv::test::kEventBoundMs));
    // Waiting for "ready" makes sure the lock is held before this copy tries to take it.
    ASSERT_TRUE(zuv::test::WaitUntil([&] { return std::filesystem::exists(ready); }));
    std::ofstream(folder.file("not-a-folder")) << "a file where the work folder belongs";
    // Set in this process for the program under test: its work folder is a file, and the refusal
    // must come before that matters.
    qputenv("ZUV_WORK_DIR", QByteArray::fromStdString(folder.file("not-a-folder").string()));

    startProgram();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "ZUV is already open.");
    EXPECT_TRUE(ended());
    // Writing "stop" releases the probe; the bounded wait keeps it from outliving the test.
    std::ofstream(stop) << "";
    EXPECT_TRUE(first.waitForFinished(zuv::test::kEventBoundMs));
}

// An empty lock file with no process holding it must not block the start: the program takes it
// over and waits on the start screen as usual.
TEST_F(StartScreenTest, ALockFileNoCopyHoldsIsTakenOver)
{
    // What a copy killed between making its lock file and locking it leaves.
    std::ofstream{folder.file("trainer.lock")};
    startProgram();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(ended());
    EXPECT_EQ(loaded(), QStringList({"AboutHalvek"})) << "the start screen waits";
}

TEST_F(StartScreenTest, ALockFileThatCannotBeUsedIsNamed)
{
    // A folder where the lock file belongs; the message must name its full path and tell the user
    // to remove or rename it.
    std::filesystem::create_directory(folder.file("trainer.lock"));
    startProgram();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              QString::fromStdString("ZUV cannot make sure that it runs only once on this installation, so it does not "
                                     "start.\n\nThe lock file " +
                                     folder.file("trainer.lock").string() +
                                     " is a folder, so ZUV cannot tell whether it is already open. Please remove or "
                                     "rename that folder."));
    EXPECT_TRUE(ended());
}

TEST_F(StartScreenTest, AnEmptyPersistentDatabaseIsNamed)
{
    // A zero-length temp.mdb. The expected text uses weakly_canonical, so it matches the path the
    // program names even when the temporary folder is reached through a link.
    std::filesystem::resize_file(folder.file("temp.mdb"), 0);
    startProgram();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              QString::fromStdString("ZUV cannot read its settings from temp.mdb, so it cannot start.\n\nThe database "
                                     "file '" +
                                     std::filesystem::weakly_canonical(folder.file("temp.mdb")).string() +
                                     "' is empty: it holds no tables."));
    EXPECT_TRUE(ended());
}

// Thigh is marked done, so without the open tool START would take the new-direction route; with
// the tool open, START only names the tool, starts the launcher and ends, without a copy and
// without a change to temp.mdb.
TEST_F(StartScreenTest, NoDayStartsWhileASettingsToolIsOpen)
{
    // The real recovery-days tool, open in a process of its own.
    setFirstRow("sokutei", "Thigh", "AlreadyDone");
    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    tool.start(QStringLiteral(ZUV_RESTDAYS_PROGRAM), {});
    // START runs only after the tool holds restdays.lock, otherwise the race could let the day
    // begin.
    ASSERT_TRUE(WaitUntilLockHeldBy(tool, folder.file("restdays.lock")));
    const std::string before = DatabaseContent(folder.file("temp.mdb"));

    startProgram();
    pressStart();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith("The settings tool \"Ultra-Recovery\" is open."));
    EXPECT_EQ(started(), std::vector<std::string>{"launcher.exe"});
    EXPECT_TRUE(ended());
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
    EXPECT_EQ(DatabaseContent(folder.file("temp.mdb")), before);

    // The tool is killed and awaited so that it does not outlive the test's installation folder.
    tool.kill();
    EXPECT_TRUE(tool.waitForFinished(zuv::test::kEventBoundMs));
}

// The screen shows no close box: a close from the window manager (a close
// box of its own, Alt+F4) does what EXIT does.
class ExitTest : public TrainerFixture, public ::testing::WithParamInterface<bool> {};

// true closes the start screen through the window manager, false presses EXIT; both must start
// launcher.exe in the installation folder, end the program, make no copy and show nothing.
TEST_P(ExitTest, StartsTheLauncherAndEnds)
{
    startProgram();
    if (GetParam())
        program->host().screen(trainer::kStartScreenName)->close();
    else
        pressExit();
    EXPECT_EQ(started(), std::vector<std::string>{"launcher.exe"});
    ASSERT_FALSE(scripted.starter.starts().empty());
    EXPECT_EQ(scripted.starter.starts()[0].folder, folder.path());
    EXPECT_TRUE(ended());
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
    EXPECT_TRUE(messages().empty());
}

// Readable case names for the two ways out.
INSTANTIATE_TEST_SUITE_P(ByButtonOrClose, ExitTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ClosedByTheWindowManager" : "Exit");
});

// Without a launcher to start, EXIT still ends the program and shows no error.
TEST_F(StartScreenTest, ExitWithoutALauncherStillEnds)
{
    scripted.starter.makeAbsent("launcher.exe");
    startProgram();
    pressExit();
    EXPECT_TRUE(ended());
    EXPECT_TRUE(messages().empty());
}

// The first click must disable START at once; settle then runs any queued events, so a second run
// would show a second message or another loaded screen.
TEST_F(StartScreenTest, StartPressedTwiceRunsOnce)
{
    setFirstRow("sokutei", "Thigh", "AlreadyDone");
    startProgram();
    QPushButton* start = button("AboutHalvek", "cmdStart");
    start->click();
    EXPECT_FALSE(start->isEnabled());
    start->click();
    settle();
    EXPECT_EQ(messages(), std::vector<QString>{kNewDirection});
    EXPECT_EQ(loaded(), QStringList({"frmParent", "GetMedicalData"}));
}

// Something that is not a file of its own stands where the working copy
// goes: START says first what stands there and how to get past it, takes no
// route, and leaves it, and every file outside the installation folder (where
// a link may lead), as it was.
struct InTheWayCase {
    // Names the case in test output through PrintTo.
    const char* name;
    // Makes it, given the working copy's place, temp.mdb and a folder outside
    // the installation folder holding keep.mdb, a database, and notes.txt.
    std::function<void(const std::filesystem::path& workingCopy, const std::filesystem::path& master,
                       const std::filesystem::path& outside)>
        make;
    // The placeholders are filled by placed() with canonical paths before the message is compared.
    const char* what; // "{outside}" and "{folder}" stand for the two folders
};

void PrintTo(const InTheWayCase& c, std::ostream* os)
{
    *os << c.name;
}

// Replaces only the first occurrence of mark, and each case's text holds at most one. canonical
// needs the folder to exist and resolves links in its path, so the text matches a temporary folder
// reached through one.
std::string placed(std::string text, const std::string& mark, const std::filesystem::path& folder)
{
    if (const size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::filesystem::canonical(folder).string());
    return text;
}

class NotAFileWhereTheWorkingCopyGoes : public StartScreenTest, public ::testing::WithParamInterface<InTheWayCase> {
protected:
    // The targets the links point at: keep.mdb is a copy of temp.mdb, so it is a readable
    // database, and notes.txt is not a database at all.
    NotAFileWhereTheWorkingCopyGoes()
    {
        std::filesystem::copy_file(folder.file("temp.mdb"), outside() / "keep.mdb");
        std::ofstream(outside() / "notes.txt") << "the user's own notes";
    }
    std::filesystem::path outside() const { return outside_.path().toStdString(); }
    // Every file under the folder, by its bytes.
    static std::map<std::filesystem::path, std::string> filesUnder(const std::filesystem::path& folder)
    {
        // Only regular files that are not links are read, so a link never reads through to its
        // target. Comparing the maps before and after catches a changed, added or removed file.
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                files[entry.path()] = bytesOf(entry.path());
        return files;
    }

private:
    // QTemporaryDir deletes the outside folder when the fixture is destroyed.
    QTemporaryDir outside_;
};

TEST_P(NotAFileWhereTheWorkingCopyGoes, StartSaysWhatStandsThereAndStopsBeforeTheRoute)
{
    const std::filesystem::path workingCopy = folder.file("123.mdb");
    // Builds the obstacle before the program starts, so the load already finds it there.
    GetParam().make(workingCopy, folder.file("temp.mdb"), outside());
    const std::string before = bytesOf(folder.file("temp.mdb"));
    const auto outsideBefore = filesUnder(outside());
    startProgram();
    pressStart();
    ASSERT_EQ(scripted.messages.shown().size(), 1u);
    const QString message = messages()[0];
    // For example, "a link to \"{outside}/keep.mdb\"" becomes the resolved outside path followed
    // by /keep.mdb.
    const std::string what = placed(placed(GetParam().what, "{outside}", outside()), "{folder}", folder.path());
    // The message first says what stands there and what to do, and only then gives the copy
    // failure that follows from it.
    EXPECT_TRUE(message.startsWith(QString::fromStdString("\"123.mdb\" in " + folder.path().string() + " is " + what +
                                                          ", not a file. Please move it out of that folder or "
                                                          "remove it: START makes the day's working copy anew from "
                                                          "temp.mdb.\n\nThe day's working copy 123.mdb could not "
                                                          "be made")))
        << message.toStdString();
    // The cause is what stands at 123.mdb, so the hints about other programs holding the file must
    // not appear.
    EXPECT_FALSE(message.contains("close any other program")) << message.toStdString();
    EXPECT_FALSE(message.contains("in use by another program")) << message.toStdString();
    EXPECT_EQ(scripted.messages.shown()[0].icon, ui::BoxIcon::Critical);
    EXPECT_TRUE(ended());
    EXPECT_EQ(mainWindow(), nullptr) << "no route was taken";
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(bytesOf(folder.file("temp.mdb")) == before);
    // symlink_status does not follow links, so this fails only if the place became a regular file,
    // that is, if START replaced the obstacle.
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(workingCopy)));
    EXPECT_TRUE(filesUnder(outside()) == outsideBefore) << "nothing outside the installation folder changes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAFileWhereTheWorkingCopyGoes,
    ::testing::Values(InTheWayCase{"AFolder",
                                   [](const auto& file, const auto&, const auto&) {
                                       std::filesystem::create_directories(file / "in-the-way");
                                   },
                                   "a folder"},
                      InTheWayCase{"ARelativeLinkToADatabase",
                                   [](const auto& file, const auto&, const auto& outside) {
                                       // The link is made relative to the installation folder, the
                                       // folder that holds the link, so it resolves to keep.mdb.
                                       std::filesystem::create_symlink(
                                           std::filesystem::relative(outside / "keep.mdb", file.parent_path()), file);
                                   },
                                   "a link to \"{outside}/keep.mdb\""},
                      InTheWayCase{"AnAbsoluteLinkToADatabase",
                                   [](const auto& file, const auto&, const auto& outside) {
                                       std::filesystem::create_symlink(outside / "keep.mdb", file);
                                   },
                                   "a link to \"{outside}/keep.mdb\""},
                      InTheWayCase{"ALinkToText",
                                   [](const auto& file, const auto&, const auto& outside) {
                                       std::filesystem::create_symlink(outside / "notes.txt", file);
                                   },
                                   "a link to \"{outside}/notes.txt\""},
                      InTheWayCase{"ALinkToTempMdb",
                                   [](const auto& file, const auto&, const auto&) {
                                       // A relative link to a file beside it, so it leads back
                                       // into the installation folder rather than outside it.
                                       std::filesystem::create_symlink("temp.mdb", file);
                                   },
                                   "a link to \"{folder}/temp.mdb\""},
                      InTheWayCase{"ALinkToNothing",
                                   [](const auto& file, const auto&, const auto& outside) {
                                       // elsewhere.mdb is never made, so the link dangles.
                                       std::filesystem::create_symlink(outside / "elsewhere.mdb", file);
                                   },
                                   "a link to nothing"},
                      InTheWayCase{"ALinkToAFolder",
                                   [](const auto& file, const auto&, const auto& outside) {
                                       std::filesystem::create_directory_symlink(outside, file);
                                   },
                                   "a link to a folder"},
                      InTheWayCase{"ANamedPipe",
                                   [](const auto& file, const auto&, const auto&) { ::mkfifo(file.c_str(), 0600); },
                                   "a named pipe"}),
    [](const auto& info) { return std::string(info.param.name); });

// temp.mdb a link: the day's end would write the day back through it, so
// START names it before the day, and nothing where it leads changes.
TEST_F(StartScreenTest, ALinkInPlaceOfTempMdbIsNamedBeforeTheDay)
{
    // temp.mdb moves outside and an absolute link takes its place; writing through the link would
    // change records.mdb.
    QTemporaryDir outside;
    const std::filesystem::path kept = std::filesystem::path(outside.path().toStdString()) / "records.mdb";
    std::filesystem::rename(folder.file("temp.mdb"), kept);
    std::filesystem::create_symlink(kept, folder.file("temp.mdb"));
    const std::string before = bytesOf(kept);
    startProgram();
    pressStart();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QString::fromStdString(
        "\"temp.mdb\" in " + folder.path().string() + " is a link to \"" + std::filesystem::canonical(kept).string() +
        "\", not a file. ZUV keeps your records in temp.mdb")))
        << messages()[0].toStdString();
    EXPECT_EQ(mainWindow(), nullptr) << "no route was taken";
    EXPECT_TRUE(ended());
    // symlink_status also sees a dangling link, so this proves that nothing at all was placed at
    // 123.mdb.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.file("123.mdb"))));
    EXPECT_TRUE(bytesOf(kept) == before);
}

TEST_F(StartScreenTest, StartReplacesWhatOthersWroteIntoTheWorkingCopy)
{
    // The stale copy has an entry of its own; after START the working copy must match temp.mdb
    // exactly, so it was made anew rather than reused.
    addStaleWorkingCopy();
    startProgram();
    pressStart();
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == DatabaseContent(folder.file("temp.mdb")));
}

// A link where temp.mdb or the journal of either database belongs: the
// program names it, with what to do, before it writes anything, takes no
// route, and leaves every file where the links lead as it was.
class LinkInTheInstallation : public StartScreenTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    // Built from temp.mdb's path; place() puts the case's link into the folder, checksums() covers
    // the files the links lead to, and named() gives the message's expected start.
    LinksOutside outside{folder.file("temp.mdb")};
};

TEST_P(LinkInTheInstallation, IsNamedAndNothingWhereItLeadsIsWritten)
{
    const LinkCase& c = GetParam();
    setFirstRow("sokutei", "Thigh", "AlreadyDone");
    outside.place(c, folder.path());
    const auto before = outside.checksums();

    startProgram();
    // Some links stop the program while it loads, so START is pressed only when it is still
    // running.
    if (!ended())
        pressStart();
    EXPECT_TRUE(outside.checksums() == before) << "nothing outside the installation folder changes";

    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    // rfind with a start position of 0 matches only at the beginning, so this is a prefix test.
    EXPECT_EQ(message.rfind(outside.named(c, folder.path().string()), 0), 0u) << message;
    EXPECT_NE(message.find("move"), std::string::npos) << "says what to do: " << message;
    EXPECT_EQ(message.find("close any other program"), std::string::npos) << message;
    EXPECT_EQ(scripted.messages.shown()[0].icon, ui::BoxIcon::Critical);
    EXPECT_TRUE(ended());
    EXPECT_EQ(mainWindow(), nullptr) << "no route was taken";
    EXPECT_TRUE(started().empty());
    // The link is still in place afterwards: START neither removed nor replaced it.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file(c.place)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkInTheInstallation, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer's date before the last direction's or feedback's: START says
// so, with the dates, before anything is written. No stops there and
// changes nothing; Yes takes the day's route as on any other day.
struct ClockCase {
    // Each case stores a last direction or feedback later than today; datesNamed lists the texts,
    // in year/month/day form with slashes, that the question must contain.
    const char* name;
    basic::Date d18;
    basic::Date d19;
    std::vector<std::string> datesNamed;
    bool goOn;
    QString route; // the route's message after Yes
    QString next;
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClockBehindTheLogs : public StartScreenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockBehindTheLogs, StartAsksBeforeItWritesAnything)
{
    const ClockCase& c = GetParam();
    // npercent 1 marks the feedback complete, as in the route cases.
    addDirectionDay(c.d18, c.d19, 1, false);
    // Yesterday's working copy, with an entry of its own.
    addStaleWorkingCopy();
    const std::string temp = bytesOf(folder.file("temp.mdb"));
    const std::string working = bytesOf(folder.file("123.mdb"));
    startProgram();
    // The answer is queued before START because the scripted box replies with the next answer in
    // line.
    if (c.goOn)
        scripted.messages.answerYes();
    else
        scripted.messages.answerNo();
    pressStart();

    ASSERT_FALSE(scripted.messages.shown().empty());
    const auto& question = scripted.messages.shown()[0];
    EXPECT_EQ(question.kind, ui::ScriptedMessageBoxes::Shown::Kind::YesNo);
    const std::string text = question.text.toStdString();
    for (const std::string& date : c.datesNamed)
        EXPECT_NE(text.find(date), std::string::npos) << date << " in: " << text;
    EXPECT_NE(text.find("clock may be wrong"), std::string::npos) << text;
    // The queued answer was used up, so the question was really asked.
    EXPECT_EQ(scripted.messages.unansweredLeft(), 0u);
    // temp.mdb is unchanged whatever the answer: the question comes before anything is written,
    // and Yes only makes the working copy from it.
    EXPECT_TRUE(bytesOf(folder.file("temp.mdb")) == temp);
    // No ends the program with exit code 0, opens no main window and leaves yesterday's working
    // copy byte for byte.
    if (!c.goOn) {
        EXPECT_EQ(messages().size(), 1u);
        EXPECT_TRUE(ended());
        EXPECT_EQ(scripted.end.exitCode(), 0);
        EXPECT_EQ(mainWindow(), nullptr);
        EXPECT_TRUE(started().empty());
        EXPECT_TRUE(bytesOf(folder.file("123.mdb")) == working);
        return;
    }
    // Yes shows the question, then the route's usual message, and makes the working copy afresh.
    EXPECT_EQ(messages(), (std::vector<QString>{question.text, c.route}));
    EXPECT_EQ(loaded(), QStringList({"frmParent", c.next}));
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == DatabaseContent(folder.file("temp.mdb")));
}

// With a feedback dated far ahead and a direction of yesterday, the dates differ, so Yes asks for
// the earlier record. With both on tomorrow and complete, Yes starts a new direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockBehindTheLogs,
    ::testing::Values(
        ClockCase{"FeedbackOfTheYear2999Stop",
                  kToday - 1,
                  basic::DateSerial(2999, 1, 1),
                  {"2026/03/10", "2999/01/01"},
                  false,
                  {},
                  {}},
        ClockCase{"FeedbackOfTheYear2999GoOn",
                  kToday - 1,
                  basic::DateSerial(2999, 1, 1),
                  {"2026/03/10", "2999/01/01"},
                  true,
                  kFeedbackEarlier,
                  "frmPrint2"},
        ClockCase{
            "DirectionAndFeedbackOfTomorrowStop", kToday + 1, kToday + 1, {"2026/03/10", "2026/03/11"}, false, {}, {}},
        ClockCase{"DirectionAndFeedbackOfTomorrowGoOn",
                  kToday + 1,
                  kToday + 1,
                  {"2026/03/10", "2026/03/11"},
                  true,
                  kNewDirection,
                  "GetMedicalData"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
