// A settings screen whose store meets a full disk: the screen stays up with
// what was typed, the box says the cause and what to do, and the database
// is as it was; once there is room, the same way on stores it. One row per
// screen, in the setup and alone as the settings tools show them. Then the
// main window closed during the setup: it keeps what the setup stored, and
// says so.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/faulty_vfs.h"
#include "trainer/frame/day_route.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <sstream>

namespace zuv::setup::test {
namespace {

class ScreenSteps;
using Step = void (*)(ScreenSteps&);

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct UnstoredCase {
    const char* name;
    const char* screen;
    bool alone;          // as a settings tool shows it, on chosen.mdb
    Step change;         // typed before the disk fills
    Step wayOn;          // taken on the full disk
    Step again;          // taken once there is room (the way on, where null)
    const char* boxName; // the control that shows the change
    const char* shown;   // what it shows
    const char* table;   // where the change is stored
    const char* row;     // the row's criteria; empty: the row before the last; or "first", "last"
    const char* field;
    double stored;
    const char* kept = nullptr;  // what the box says of the change; null: kept on the screen
    const char* retry = nullptr; // the way to try again, as the box says it; null: not checked
};

void PrintTo(const UnstoredCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows' steps drive the screen as the user does.
class ScreenSteps : public SetupRun {
public:
    using SetupRun::chooseEnd;
    using SetupRun::click;
    using SetupRun::control;
    using SetupRun::type;

    void pick(int meal, int hour)
    {
        auto* list = control<QComboBox>(QStringLiteral("Combo1"), meal);
        const int index = list->findText(QString::number(hour));
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
        settle();
    }
    void choose(const char* name, int index, const char* item)
    {
        auto* list = control<QComboBox>(QString::fromUtf8(name), index);
        list->setCurrentIndex(list->findText(QString::fromUtf8(item)));
    }
    void retype(const char* boxName, const char* text)
    {
        box(boxName)->selectAll();
        type(boxName, text);
    }
    void moveToTop(const char* item)
    {
        auto* list = control<QListWidget>(QStringLiteral("List1"));
        const auto at = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(list->row(found[0])));
        QTest::mouseMove(list->viewport(), at(0));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(0));
    }
    void closeWindow()
    {
        current()->close();
        settle();
    }
    // The meal schedule is laid out for three meals.
    void threeMeals()
    {
        db::Database db = master();
        db.execute("UPDATE \"27\" SET \"MFreq\" = 3 WHERE rowid = (SELECT MAX(rowid) FROM \"27\")");
    }
};

class UnstoredChangeRun : public ScreenSteps, public ::testing::WithParamInterface<UnstoredCase> {
public:
    std::filesystem::path file() const { return folder_.file(GetParam().alone ? "chosen.mdb" : "temp.mdb"); }
    QString shown() const
    {
        QWidget* control = current()->findChild<QWidget*>(QString::fromUtf8(GetParam().boxName));
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->text();
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->currentText();
        if (auto* list = qobject_cast<QListWidget*>(control))
            return list->item(0)->text();
        if (auto* option = qobject_cast<QAbstractButton*>(control))
            return option->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        return {};
    }
    double stored()
    {
        const UnstoredCase& c = GetParam();
        db::Database db = db::Database::open(file());
        db::Recordset rows = db.openRecordset(c.table);
        if (*c.row == '\0') {
            rows.moveLast();
            rows.movePrevious();
        } else if (std::string_view(c.row) == "last") {
            rows.moveLast();
        } else if (std::string_view(c.row) != "first") {
            rows.findFirst(c.row);
        }
        return rows.field(c.field).toDouble();
    }
};

void End(ScreenSteps& run)
{
    run.chooseEnd();
}
void Forward(ScreenSteps& run)
{
    run.click("cmdNext");
}

// The meal schedule of three meals, complete.
void PickTheSchedule(ScreenSteps& run)
{
    run.pick(0, 7);
    run.pick(1, 11);
    run.pick(2, 18);
    run.control<QRadioButton>(QStringLiteral("Option2"), 2)->click();
}

constexpr const char* kAsOpened = "Nothing you entered is lost: this was as the screen opened.";

// Both locks open, a pyramid load changed, and the check passed.
void NewPyramidLoad(ScreenSteps& run)
{
    run.control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
    run.control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
    run.choose("txtPy", 1, "65");
    run.click("Command1");
}

const UnstoredCase kCases[] = {
    {"RestdaysEnd", "frmSetRecovery", true, [](ScreenSteps& r) { r.retype("txtMname(0)", "7"); }, End, nullptr,
     "txtMname(0)", "7", "21", "", "Neck", 7},
    {"LiftstylesEnd", "frmTMethod", true, NewPyramidLoad, End, nullptr, "txtPy(1)", "65", "md", "PyWt1 IS NOT NULL",
     "PyWt1", 65},
    {"TargetpickerSelectionForward", "FrmSSports", true,
     [](ScreenSteps& r) { r.control<QCheckBox>(QStringLiteral("cM"), 0)->click(); }, Forward, nullptr, "cM(0)",
     "ticked", "31", "name = 'Neck'", "Hit", 1},
    {"TargetpickerPriorityEnd", "frmOption", true, [](ScreenSteps& r) { r.moveToTop("Delts"); }, End, nullptr, "List1",
     "Delts", "31", "name = 'DeltF'", "Order", 0},
    {"MovelistCloseBox", "frmEditExercise", true, [](ScreenSteps& r) { r.retype("Text2", "95.5"); },
     [](ScreenSteps& r) { r.closeWindow(); }, nullptr, "Text2", "95.5", "15", "ID = 1", "MaxW", 95.5},
    {"MealplannerPick", "frmLaunWizard2", true, PickTheSchedule, [](ScreenSteps& r) { r.pick(2, 19); }, End,
     "Combo1(2)", "19", "21", "first", "DeltF", 19, nullptr, "click [END] to try again."},
    // The way on stays off until the schedule is complete, and the box says so.
    {"WizardMealPickBeforeTheScheduleIsComplete", "frmLaunWizard2", false, [](ScreenSteps& r) { r.pick(0, 7); },
     [](ScreenSteps& r) { r.pick(1, 11); },
     [](ScreenSteps& r) {
         r.pick(2, 18);
         r.control<QRadioButton>(QStringLiteral("Option2"), 2)->click();
         Forward(r);
     },
     "Combo1(1)", "11", "21", "first", "Traps", 11, nullptr, "complete the schedule and click [Forward] to try again."},
    // Null change: the disk fills as the screen opens and stores its rows.
    {"WizardMealScheduleOpens", "frmLaunWizard2", false, nullptr, nullptr,
     [](ScreenSteps& r) {
         PickTheSchedule(r);
         Forward(r);
     },
     "Combo1(0)", "", "21", "last", "Calf", 19, kAsOpened, "complete the schedule and click [Forward] to try again."},
    {"WizardSelectionOpens", "FrmSSports", false, nullptr, nullptr, Forward, "cM(0)", "not ticked", "31", "ID = 24",
     "Order", 24, kAsOpened, "click [Forward] to try again."},
    {"WizardStartWeightsForward", "RegistName", false,
     [](ScreenSteps& r) {
         r.type("txtBench", "60");
         r.type("txtSquat", "80");
     },
     Forward, nullptr, "txtBench", "60", "15", "Tname = 'Bench Press(standard)'", "MaxW", 80},
    // An answer goes in as it is clicked: the item shows what is stored.
    {"WizardEquipmentAnswer", "frmAUTO", false, [](ScreenSteps&) {},
     [](ScreenSteps& r) { r.control<QRadioButton>(QStringLiteral("oNo"))->click(); }, nullptr, "oNo", "not ticked",
     "29", "ID = 1", "Can", 2, "so the item shows what was stored before.", "click [YES] or [NO] again to try again."},
    {"WizardEquipmentForward", "frmAUTO", false,
     [](ScreenSteps& r) { r.control<QRadioButton>(QStringLiteral("oNo"))->click(); }, Forward, nullptr, "oNo", "ticked",
     "15", "Tname = 'Bench Press(standard)'", "Can", 0},
    {"WizardSetMethodForward", "frmTMethod", false, NewPyramidLoad, Forward, nullptr, "txtPy(1)", "65", "md",
     "PyWt1 IS NOT NULL", "PyWt1", 65},
    {"WizardRecoveryForward", "frmSetRecovery", false, [](ScreenSteps& r) { r.retype("txtMname(0)", "7"); }, Forward,
     nullptr, "txtMname(0)", "7", "21", "", "Neck", 7},
    {"WizardSelectionForward", "FrmSSports", false,
     [](ScreenSteps& r) { r.control<QCheckBox>(QStringLiteral("cM"), 0)->click(); }, Forward, nullptr, "cM(0)",
     "ticked", "31", "name = 'Neck'", "Hit", 1},
    {"WizardPriorityForward", "frmOption", false, [](ScreenSteps& r) { r.moveToTop("Delts"); }, Forward, nullptr,
     "List1", "Delts", "31", "name = 'DeltF'", "Order", 0},
    {"WizardNutritionLimitsForward", "frmSetNutri", false,
     [](ScreenSteps& r) {
         r.control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
         r.control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
         r.retype("Text4(67)", "5000");
         r.click("Command1");
     },
     Forward, nullptr, "Text4(67)", "5000", "bound", "first", "maxc", 5000},
};

TEST_P(UnstoredChangeRun, TheScreenStaysWithTheChangeAndStoresItOnceThereIsRoom)
{
    const UnstoredCase& c = GetParam();
    zuv::test::installFaultyFileLayer();
    threeMeals();
    const QString name = QString::fromUtf8(c.screen);
    const auto open = [&] {
        if (c.alone)
            loadAlone(name);
        else
            load(name);
    };
    if (c.change != nullptr) {
        open();
        c.change(*this);
    }
    const std::string before = bytesOf(file());
    const std::size_t told = messages_.texts.size();

    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    if (c.change != nullptr)
        c.wayOn(*this);
    else
        open();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    EXPECT_EQ(currentName(), name) << "the screen stays";
    EXPECT_EQ(shown(), QString::fromUtf8(c.shown)) << "with what was typed";
    ASSERT_GT(messages_.texts.size(), told);
    const QString box = messages_.texts[told];
    EXPECT_TRUE(box.contains(QStringLiteral(" %1 The disk is full: temp.mdb cannot be written. Please make room on "
                                            "the disk. Then %2")
                                 .arg(QString::fromUtf8(c.kept != nullptr ? c.kept
                                                                          : "What you entered is kept on this screen "
                                                                            "only."),
                                      QString::fromUtf8(c.retry != nullptr ? c.retry : ""))))
        << box.toStdString();
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_TRUE(bytesOf(file()) == before) << "nothing is half stored";

    (c.again != nullptr ? c.again : c.wayOn)(*this);
    EXPECT_DOUBLE_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(SettingsScreens, UnstoredChangeRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings tool's window that opened on a full disk could not store what
// it stores as it opens. Left on the still-full disk, it says what it holds:
// what it shows, where nothing was entered since, or what was entered.
struct StillFullCase {
    const char* name;
    const char* screen; // alone, as the settings tool shows it
    Step entry;         // made after the opening; null: none
    Step leave;         // taken on the still-full disk
    const char* kept;   // what the box says the screen holds
    const char* closed; // the close question's last sentence; null: the way out asks nothing
};

void PrintTo(const StillFullCase& c, std::ostream* os)
{
    *os << c.name;
}

class StillFullDisk : public ScreenSteps, public ::testing::WithParamInterface<StillFullCase> {};

TEST_P(StillFullDisk, TheWayOutSaysWhatTheScreenHolds)
{
    const StillFullCase& c = GetParam();
    zuv::test::installFaultyFileLayer();
    threeMeals();
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    loadAlone(QString::fromUtf8(c.screen));
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_TRUE(messages_.texts.back().contains(QString::fromUtf8(kAsOpened))) << messages_.texts.back().toStdString();
    if (c.entry != nullptr)
        c.entry(*this);
    const std::size_t told = messages_.texts.size();
    c.leave(*this);
    zuv::test::planFault(0, 0, zuv::test::Fault::None);

    EXPECT_EQ(currentName(), QString::fromUtf8(c.screen)) << "the screen stays";
    ASSERT_EQ(messages_.texts.size(), told + 1);
    const QString box = messages_.texts.back();
    EXPECT_TRUE(box.contains(QStringLiteral(" could not be stored. %1 The disk is full: temp.mdb cannot be written. ")
                                 .arg(QString::fromUtf8(c.kept))))
        << box.toStdString();
    if (c.closed != nullptr) {
        EXPECT_TRUE(box.endsWith(QStringLiteral("\n\n") + QString::fromUtf8(c.closed))) << box.toStdString();
    }
}

constexpr const char* kShownKept = "What this screen shows is not stored yet: it stays shown here.";
constexpr const char* kEnteredKept = "What you entered is kept on this screen only.";
constexpr const char* kShownClosed =
    "Close it now all the same? Yes closes it, and what it shows is not stored; No keeps it open with what it shows.";
constexpr const char* kEnteredClosed = "Close it now all the same? Yes closes it, and what you entered is not kept; No "
                                       "keeps it open with what you entered.";

void CloseBox(ScreenSteps& run)
{
    run.closeWindow();
}
void TickNeck(ScreenSteps& run)
{
    run.control<QCheckBox>(QStringLiteral("cM"), 0)->click();
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTools, StillFullDisk,
    ::testing::Values(StillFullCase{"SelectionForward", "FrmSSports", nullptr, Forward, kShownKept, nullptr},
                      StillFullCase{"SelectionCloseBox", "FrmSSports", nullptr, CloseBox, kShownKept, kShownClosed},
                      StillFullCase{"SelectionTickedThenForward", "FrmSSports", TickNeck, Forward, kEnteredKept,
                                    nullptr},
                      StillFullCase{"ScheduleCloseBox", "frmLaunWizard2", nullptr, CloseBox, kShownKept, kShownClosed},
                      StillFullCase{"SchedulePickedThenCloseBox", "frmLaunWizard2",
                                    [](ScreenSteps& r) { r.pick(0, 8); }, CloseBox, kEnteredKept, kEnteredClosed}),
    [](const auto& info) { return std::string(info.param.name); });

// The setup writes temp.mdb as it goes: a close keeps what it stored, and the
// screen open at the close stores what it shows (the nutrition limits only
// by their Forward). The next start runs the setup from its first screen.
struct ClosedSetupCase {
    const char* name;
    const char* screen; // open at the close, reached from the first screen by Forward
    bool diskFull;
    const char* asked;                      // what the question says is kept
    const char* failure;                    // the box of the store that failed, up to its technical line; empty: none
    const char* said;                       // what the last word says is kept
    double benchMaxW;                       // the bench press's start weight, as stored (10 as shipped)
    const char* typedMaxCalories = nullptr; // typed into the nutrition limits before the close
};

void PrintTo(const ClosedSetupCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr const char* kAllKept =
    "The settings made so far are kept, and ZUV's next start runs the setting again from its first screen.";

class ClosedSetup : public SetupRun, public ::testing::WithParamInterface<ClosedSetupCase> {
protected:
    void forwardTo(const QString& screen)
    {
        while (currentName() != screen) {
            if (currentName() == QStringLiteral("frmTMethod"))
                click("Command1"); // the way on is a passing check
            click("cmdNext");
        }
    }
};

TEST_P(ClosedSetup, KeepsWhatTheSetupStoredAndSaysSo)
{
    const ClosedSetupCase& c = GetParam();
    zuv::test::installFaultyFileLayer();
    load(QStringLiteral("RegistName"));
    type("txtBench", "60");
    type("txtSquat", "80");
    forwardTo(QString::fromUtf8(c.screen));
    const auto maxCalories = [this] {
        db::Database db = master();
        db::Recordset limits = db.openRecordset("bound");
        return limits.field("maxc").toDouble();
    };
    const double maxCaloriesBefore = maxCalories();
    if (c.typedMaxCalories != nullptr) {
        // Both locks open, a new limit typed, and the check passed.
        control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
        control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
        box("Text4(67)")->selectAll();
        type("Text4(67)", c.typedMaxCalories);
        click("Command1");
        ASSERT_EQ(box("Text4(67)")->text(), QString::fromUtf8(c.typedMaxCalories));
        ASSERT_NE(maxCaloriesBefore, QString::fromUtf8(c.typedMaxCalories).toDouble());
    }
    const std::string workingBefore = bytesOf(folder_.file("123.mdb"));
    const std::size_t told = messages_.texts.size();

    messages_.answerYes = true;
    if (c.diskFull)
        zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    mainWindow().close();
    settle();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);

    const bool failed = *c.failure != '\0';
    ASSERT_EQ(messages_.texts.size(), told + (failed ? 3 : 2));
    EXPECT_EQ(messages_.texts[told],
              QStringLiteral("Closing ZUV now stops the setting here. %1 Close it?").arg(QString::fromUtf8(c.asked)));
    if (failed) {
        EXPECT_TRUE(messages_.texts[told + 1].startsWith(QString::fromUtf8(c.failure) + QStringLiteral("\n\n")))
            << messages_.texts[told + 1].toStdString();
    }
    EXPECT_EQ(messages_.texts.back(), QStringLiteral("ZUV stops the setting here. %1").arg(QString::fromUtf8(c.said)));
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_TRUE(bytesOf(folder_.file("123.mdb")) == workingBefore) << "the day's working copy is left alone";
    EXPECT_EQ(maxCalories(), maxCaloriesBefore) << "the nutrition limits are stored by their [Forward] only";
    db::Database db = master();
    db::Recordset bench = db.openRecordset("15");
    bench.findFirst("Tname = 'Bench Press(standard)'");
    EXPECT_DOUBLE_EQ(bench.field("MaxW").toDouble(), c.benchMaxW);
    EXPECT_EQ(trainer::DecideDayRoute(db, kToday, 0).nextScreen, trainer::kFirstSetupScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedSetup,
    ::testing::Values(
        ClosedSetupCase{"OnTheStartWeights", "RegistName", false, kAllKept, "", kAllKept, 80},
        ClosedSetupCase{"OnTheStartWeightsOnAFullDisk", "RegistName", true, kAllKept,
                        "The start weights could not be stored. What the screen showed is not kept, as ZUV closes "
                        "now. The disk is full: temp.mdb cannot be written. Please make room on the disk. Then start "
                        "ZUV to try again.",
                        "The settings made before the open screen are kept, and ZUV's next start runs the setting "
                        "again from its first screen.",
                        10},
        ClosedSetupCase{"OnTheNutritionLimits", "frmSetNutri", false,
                        "The settings made so far are kept, but not the nutrition limits on the \"Set Nutrition\" "
                        "screen: only its [Forward] stores them. ZUV's next start runs the setting again from its "
                        "first screen.",
                        "",
                        "The settings made so far are kept, but not the nutrition limits on the \"Set Nutrition\" "
                        "screen: only its [Forward] stores them. ZUV's next start runs the setting again from its "
                        "first screen.",
                        80, "5000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen of the setup whose store fails at the close with a plain database
// error, not a change it tells itself.
class StoreFailingAtClose : public ui::Screen {
public:
    explicit StoreFailingAtClose(std::filesystem::path file) : file_(std::move(file)) {}

protected:
    void onUnload() override
    {
        db::Database db = db::Database::open(file_);
        db.execute("UPDATE \"27\" SET \"MFreq\" = 5");
    }

private:
    std::filesystem::path file_;
};

class ClosedSetupOnAFullDisk : public SetupRun {};

// The setup writes temp.mdb, not the day's working copy: the advice names
// the file that could not be written.
TEST_F(ClosedSetupOnAFullDisk, AStoreThatFailsOtherwiseIsToldWithTheAdviceForTemp)
{
    zuv::test::installFaultyFileLayer();
    host().define(QStringLiteral("StoreFailingAtClose"), ui::Placement::InFrame,
                  [this] { return std::make_unique<StoreFailingAtClose>(folder_.file("temp.mdb")); });
    load(QStringLiteral("RegistName"));
    load(QStringLiteral("StoreFailingAtClose"));
    const std::size_t told = messages_.texts.size();

    messages_.answerYes = true;
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    mainWindow().close();
    settle();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);

    ASSERT_GT(messages_.texts.size(), told + 1) << "the question, then the failure";
    EXPECT_TRUE(messages_.texts[told + 1].startsWith(
        QStringLiteral("What the open screen showed could not be stored, and it is not kept, as ZUV closes now. The "
                       "disk is full: temp.mdb cannot be written. Please make room on the disk. Then start ZUV to "
                       "try again.\n\n")))
        << messages_.texts[told + 1].toStdString();
    EXPECT_TRUE(scripted_.end.ended());
}

} // namespace
} // namespace zuv::setup::test
