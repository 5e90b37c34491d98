// A settings screen whose store meets a full disk: the screen stays up with
// what was typed, the box says the cause and what to do, and the database
// is as it was; once there is room, the same way on stores it. One row per
// screen, in the setup and alone as the settings tools show them.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/faulty_vfs.h"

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

class UnstoredChangeRun;
using Step = void (*)(UnstoredChangeRun&);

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
    const char* row;     // the row's criteria; empty: the row before the last; or "first"
    const char* field;
    double stored;
    bool fullAtOpen = false; // the disk is full as the screen opens: its own store then fails
};

void PrintTo(const UnstoredCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnstoredChangeRun : public SetupRun, public ::testing::WithParamInterface<UnstoredCase> {
public:
    // The rows' steps drive the screen as the user does.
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
        } else if (std::string_view(c.row) != "first") {
            rows.findFirst(c.row);
        }
        return rows.field(c.field).toDouble();
    }
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

void End(UnstoredChangeRun& run)
{
    run.chooseEnd();
}
void Forward(UnstoredChangeRun& run)
{
    run.click("cmdNext");
}

// Both locks open, a pyramid load changed, and the check passed.
void NewPyramidLoad(UnstoredChangeRun& run)
{
    run.control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
    run.control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
    run.choose("txtPy", 1, "65");
    run.click("Command1");
}

const UnstoredCase kCases[] = {
    {"RestdaysEnd", "frmSetRecovery", true, [](UnstoredChangeRun& r) { r.retype("txtMname(0)", "7"); }, End, nullptr,
     "txtMname(0)", "7", "21", "", "Neck", 7},
    {"LiftstylesEnd", "frmTMethod", true, NewPyramidLoad, End, nullptr, "txtPy(1)", "65", "md", "PyWt1 IS NOT NULL",
     "PyWt1", 65},
    {"TargetpickerSelectionForward", "FrmSSports", true,
     [](UnstoredChangeRun& r) { r.control<QCheckBox>(QStringLiteral("cM"), 0)->click(); }, Forward, nullptr, "cM(0)",
     "ticked", "31", "name = 'Neck'", "Hit", 1},
    {"TargetpickerPriorityEnd", "frmOption", true, [](UnstoredChangeRun& r) { r.moveToTop("Delts"); }, End, nullptr,
     "List1", "Delts", "31", "name = 'DeltF'", "Order", 0},
    {"MovelistCloseBox", "frmEditExercise", true, [](UnstoredChangeRun& r) { r.retype("Text2", "95.5"); },
     [](UnstoredChangeRun& r) { r.closeWindow(); }, nullptr, "Text2", "95.5", "15", "ID = 1", "MaxW", 95.5},
    {"MealplannerPick", "frmLaunWizard2", true,
     [](UnstoredChangeRun& r) {
         r.pick(0, 7);
         r.pick(1, 11);
         r.pick(2, 18);
         r.control<QRadioButton>(QStringLiteral("Option2"), 2)->click();
     },
     [](UnstoredChangeRun& r) { r.pick(2, 19); }, End, "Combo1(2)", "19", "21", "first", "DeltF", 19},
    {"WizardStartWeightsForward", "RegistName", false,
     [](UnstoredChangeRun& r) {
         r.type("txtBench", "60");
         r.type("txtSquat", "80");
     },
     Forward, nullptr, "txtBench", "60", "15", "Tname = 'Bench Press(standard)'", "MaxW", 80},
    {"WizardEquipmentForward", "frmAUTO", false,
     [](UnstoredChangeRun& r) { r.control<QRadioButton>(QStringLiteral("oNo"))->click(); }, Forward, nullptr, "oNo",
     "ticked", "15", "Tname = 'Bench Press(standard)'", "Can", 0},
    {"WizardSetMethodForward", "frmTMethod", false, NewPyramidLoad, Forward, nullptr, "txtPy(1)", "65", "md",
     "PyWt1 IS NOT NULL", "PyWt1", 65},
    {"WizardRecoveryForward", "frmSetRecovery", false, [](UnstoredChangeRun& r) { r.retype("txtMname(0)", "7"); },
     Forward, nullptr, "txtMname(0)", "7", "21", "", "Neck", 7},
    {"WizardSelectionForward", "FrmSSports", false,
     [](UnstoredChangeRun& r) { r.control<QCheckBox>(QStringLiteral("cM"), 0)->click(); }, Forward, nullptr, "cM(0)",
     "ticked", "31", "name = 'Neck'", "Hit", 1},
    {"WizardPriorityForward", "frmOption", false, [](UnstoredChangeRun& r) { r.moveToTop("Delts"); }, Forward, nullptr,
     "List1", "Delts", "31", "name = 'DeltF'", "Order", 0},
    {"WizardNutritionLimitsForward", "frmSetNutri", false,
     [](UnstoredChangeRun& r) {
         r.control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
         r.control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
         r.retype("Text4(67)", "5000");
         r.click("Command1");
     },
     Forward, nullptr, "Text4(67)", "5000", "bound", "first", "maxc", 5000},
    // The sport's rows it stores as it opens go with the ticks at [Forward].
    {"WizardSelectionOpened", "FrmSSports", false, nullptr, Forward, nullptr, "cM(0)", "not ticked", "31", "ID = 24",
     "Order", 24, true},
};

TEST_P(UnstoredChangeRun, TheScreenStaysWithTheChangeAndStoresItOnceThereIsRoom)
{
    const UnstoredCase& c = GetParam();
    zuv::test::installFaultyFileLayer();
    {
        // The meal schedule is laid out for three meals.
        db::Database db = master();
        db.execute("UPDATE \"27\" SET \"MFreq\" = 3 WHERE rowid = (SELECT MAX(rowid) FROM \"27\")");
    }
    const QString name = QString::fromUtf8(c.screen);
    const auto open = [&] { c.alone ? loadAlone(name) : load(name); };
    if (!c.fullAtOpen)
        open();
    if (c.change != nullptr)
        c.change(*this);
    const std::string before = bytesOf(file());
    const std::size_t told = messages_.texts.size();

    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    c.fullAtOpen ? open() : c.wayOn(*this);
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    EXPECT_EQ(currentName(), name) << "the screen stays";
    EXPECT_EQ(shown(), QString::fromUtf8(c.shown)) << "with what was typed";
    ASSERT_GT(messages_.texts.size(), told);
    const QString box = messages_.texts[told];
    EXPECT_TRUE(box.contains(
        QStringLiteral(" The disk is full: temp.mdb cannot be written. Please make room on the disk. Then ")))
        << box.toStdString();
    if (!c.fullAtOpen) {
        EXPECT_TRUE(box.contains(QStringLiteral(" What you entered is kept on this screen only. The disk is full:")))
            << box.toStdString();
    }
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_TRUE(bytesOf(file()) == before) << "nothing is half stored";

    (c.again != nullptr ? c.again : c.wayOn)(*this);
    EXPECT_DOUBLE_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(SettingsScreens, UnstoredChangeRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup::test
