// The sheets driven headless in the main window: a working copy holding a
// direction day, scripted message boxes and a fixed today.
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "tests/support/damaged_file.h"
#include "tests/support/event_wait.h"
#include "tests/support/installation_folder.h"
#include "tests/support/readable_texts.h"
#include "tests/support/shown_text.h"
#include "tests/support/typed_keys.h"
#include "trainer/frame/end_screen.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/trainer_program.h"
#include "trainer/sheets/sheet_screens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <functional>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuv::sheets {
namespace {

using basic::DateSerial;

// Drives the training, floor-exercise, nutrition and nutrition-feedback sheets inside the main
// window with no display, against a working copy of the seeded database, scripted message boxes
// and a fixed today. The SheetDay fixture builds the copy and the screen host, and its helpers
// rewrite the copy's rows before a sheet is loaded, because each sheet reads its day when it
// loads. Every load, click and unload is followed by settle() so timers and deferred deletions
// have run before a check. The tests then read labels, frames, buttons, stored rows and the texts
// of the scripted boxes, in the order the shown answers were queued.
const basic::Date kToday = DateSerial(2026, 3, 10);
const basic::Date kDirectionDay = DateSerial(2026, 3, 9);

// Fixture for one direction day. The constructor body runs after every member exists, so today_ is
// already fixed while screens are registered and first loaded.
class SheetDay : public ::testing::Test {
protected:
    // run_ is built from folder_.path(), which only works because folder_ is declared before run_.
    SheetDay() : run_(folder_.path())
    {
        // The sheets write into 123.mdb, a fresh copy of temp.mdb each test, so one test's rows
        // never reach another.
        std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
        run_.gDatabaseName = "123.mdb";
        run_.gMasterDatabaseName = "temp.mdb";
        // The host takes its message boxes and end-of-run handling from scripted_, which is how
        // tests queue answers and read what was shown.
        host_ = std::make_unique<ui::ScreenHost>(scripted_.services());
        // The registry is a local: once defineIn has handed the screens to the host it is no
        // longer needed.
        trainer::ScreenRegistry registry;
        trainer::RegisterFrameScreens(registry);
        RegisterSheetScreens(registry);
        registry.defineIn(*host_, run_);

        // Every test starts with this name, which the title checks expect as "for Ann".
        setUserName("Ann");
    }
    ~SheetDay() override
    {
        // The host goes first, while today_, run_ and folder_ still exist, and settle() then runs
        // the deletions its screens posted.
        host_.reset();
        settle();
    }

    // The user's name in the working copy's settings row, as the sheets' titles show it.
    void setUserName(const std::string& name)
    {
        db::Database d = working();
        db::Recordset settings = d.openRecordset("27");
        settings.moveFirst();
        settings.edit();
        settings.setField("Name", name);
        settings.update();
    }

    // Each call opens the working copy anew; tests open it in a block so the handle is gone before
    // the sheet reads the same file.
    db::Database working() { return db::Database::open(folder_.file("123.mdb")); }

    // The day's work list: `count` exercises of the catalogue (or the one
    // "NoTrain" row), each with its handheld row.
    void setWorkList(int count, const char* method = "Straight", float weight = 100)
    {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        db::Recordset handheld = d.openRecordset("111");
        // requery refreshes the count this loop tests after each deletion.
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.moveFirst();
        for (int i = 0; i < std::max(count, 1); ++i, catalogue.moveNext()) {
            // With count 0 the catalogue is never read for a name.
            const std::string name = count == 0 ? std::string("NoTrain") : catalogue.field("Tname").toString();
            list.addNew();
            list.setField("ID", int16_t(i + 1));
            list.setField("Tname", name);
            // The weight is stored as given whatever the method; the floor-exercise tests pass a
            // method of "30" and read the weight back as the repetitions.
            list.setField("Weight", weight);
            list.setField("Tmethod", method);
            list.setField("MeasureW", "kg(kilogram)");
            list.update();
            // A matching row in table 111 is added for each work-list row; the sheets later write
            // their prescription into it.
            handheld.addNew();
            handheld.setField("TName", name);
            handheld.update();
        }
    }
    // Adds one row to table 18 dated the direction day, with P3 fixed at 30 and Tcal at 4 kcal per
    // gram of protein and carbohydrate and 9 per gram of fat: 100, 250 and 40 give 4 × (100 + 250
    // + 30) + 9 × 40 = 1880.
    void addNutritionDirection(double protein1, double carbo1, double fat1)
    {
        db::Database d = working();
        db::Recordset rs = d.openRecordset("18");
        rs.addNew();
        rs.setField("Date", kDirectionDay);
        rs.setField("Mtime", int16_t{3});
        rs.setField("P1", protein1);
        rs.setField("c1", carbo1);
        rs.setField("f1", fat1);
        rs.setField("P3", 30.0);
        rs.setField("Tcal", 4 * (protein1 + carbo1 + 30) + 9 * fat1);
        rs.update();
    }

    // Loading alone does not finish a sheet: work it posts on timers is done only once settle()
    // has run.
    ui::Screen* load(const QString& name)
    {
        ui::Screen* s = host_->load(name);
        settle();
        return s;
    }
    // Returns what the host holds under that name; callers check isLoaded first when a sheet may
    // be gone.
    ui::Screen* screen(const QString& name) const { return host_->screen(name); }
    template <class T>
    T* control(const QString& screenName, const QString& name) const
    {
        return screen(screenName)->control<T>(name);
    }
    QLabel* label(const QString& s, const QString& name) const { return control<QLabel>(s, name); }
    void click(const QString& s, const char* name)
    {
        control<QPushButton>(s, QString::fromUtf8(name))->click();
        settle();
    }
    // The frame is null once the day has ended, so this cast yields null then too.
    trainer::frmParent* mainWindow() const { return qobject_cast<trainer::frmParent*>(host_->frame()); }
    std::vector<QString> messages() const { return scripted_.messages.texts(); }
    // isHidden reads the frame's own flag, so the answer does not depend on whether the window is
    // on screen.
    bool frameShows(const QString& s, int i) const
    {
        return !control<QFrame>(s, QStringLiteral("Frame%1").arg(i))->isHidden();
    }
    // Three rounds, so timers or deletions that a round's own events post in turn are run too;
    // each round waits only for timers due within 5.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            zuv::test::WaitPastTimersDueWithin(5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    test::InstallationFolder folder_;
    trainer::RunState run_;
    ui::ScriptedServices scripted_;
    std::unique_ptr<ui::ScreenHost> host_;
    // Pins today to the day after the direction day, which the date label and the food-list
    // periods are checked against.
    sys::FixedToday today_{kToday};
};

// Object names the host knows the four sheets by.
const QString kGym = QStringLiteral("frmPrint");
const QString kFloorly = QStringLiteral("frmPrintFloorly");
const QString kNutrition = QStringLiteral("frmPrint3");
const QString kFeedback = QStringLiteral("frmPrint4");

// Training, nutrition and feedback sheets are checked against the main window they sit in, with a
// pyramid list and a fractional weight. The floor-exercise sheet is checked alone, after the list
// becomes one for that sheet and every row is given the longest explanation.
TEST_F(SheetDay, EveryTextOfEverySheetCanBeRead)
{
    setWorkList(5, "Pyramid", 82.5f);
    addNutritionDirection(100, 250, 40);
    for (const QString& name : {kGym, kNutrition, kFeedback}) {
        ui::Screen* sheet = load(name);
        EXPECT_EQ(zuv::test::UnreadableTextsInWindow(*sheet, *mainWindow(), name), "");
        host_->unload(name);
    }
    setWorkList(3, "30", 12);
    {
        // The longest way of load the catalogue ships, whole on paper.
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            list.edit();
            list.setField("Explanation", "Stand on the middle of a towel, palms up on its ends; curl against the "
                                         "resistance of your own leg, 3 s up and 3 s down.");
            list.update();
        }
    }
    // The floor-exercise sheet was never loaded before this point, so it reads the rewritten
    // explanations.
    ui::Screen* floorly = load(kFloorly);
    EXPECT_EQ(zuv::test::UnreadableTexts(*floorly, kFloorly), "");
}

// A name too long for a sheet's title ends in "..." before the number it
// ends in, never inside it: "Kim 12..." would give the user another number.
TEST_F(SheetDay, ATitleCutShortNeverCutsANumber)
{
    // "Kim " followed by eighty digits, far too long for any title; the title must end right after
    // "Kim ".
    const QString name = QStringLiteral("Kim ") + QStringLiteral("1234567890").repeated(8);
    setUserName(name.toStdString());
    setWorkList(2);
    addNutritionDirection(100, 250, 40);
    for (const QString& sheetName : {kGym, kNutrition, kFeedback}) {
        ui::Screen* sheet = load(sheetName);
        EXPECT_EQ(zuv::test::UnreadableTexts(*sheet, sheetName), "");
        // The ellipsis is the single character U+2026, not three dots.
        EXPECT_TRUE(label(sheetName, QStringLiteral("lblTitle"))->text().endsWith(QStringLiteral("Kim \u2026")))
            << label(sheetName, QStringLiteral("lblTitle"))->text().toStdString();
        host_->unload(sheetName);
    }
}

// A name, an exercise name and a way of load typed as markup read as typed
// on every sheet: never bold, never a broken picture.
TEST_F(SheetDay, TextsTypedAsMarkupShowAsTyped)
{
    // Each text holds tags and an image reference; the check passes only if the label draws the
    // characters themselves.
    const QString name = QStringLiteral("<b>bold</b><img src=x>");
    const QString exercise = QStringLiteral("<i>Curl</i> & <u>press</u>");
    const QString way = QStringLiteral("<b>2L</b> bottle<img src=x>");
    addNutritionDirection(100, 250, 40);
    // Must run after setWorkList, which rebuilds the work list, and it rewrites every row's name
    // and way of load.
    auto type = [&] {
        setUserName(name.toStdString());
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            list.edit();
            list.setField("Tname", exercise.toStdString());
            list.setField("Explanation", way.toStdString());
            list.update();
        }
    };
    struct Shown {
        QString sheet;
        const char* label;
        QString text;
    };
    // Loads each entry's sheet only when it is not already up, unloading any other sheet first so
    // one sheet is up at a time. The last entry's sheet is unloaded at the end so the next call
    // starts with none.
    auto expectShownAsTyped = [&](std::initializer_list<Shown> shown) {
        for (const Shown& s : shown) {
            if (!host_->isLoaded(s.sheet)) {
                for (const QString& sheet : {kGym, kFloorly, kNutrition, kFeedback}) {
                    if (host_->isLoaded(sheet))
                        host_->unload(sheet);
                }
                load(s.sheet);
            }
            QLabel* l = label(s.sheet, QString::fromUtf8(s.label));
            EXPECT_TRUE(l->text().contains(s.text)) << s.label << ": " << l->text().toStdString();
            // The texts are compared as plain strings first, then checked to be drawn plainly
            // rather than as markup.
            EXPECT_TRUE(test::DrawnAsTyped(*l)) << s.sheet.toStdString() << " " << s.label;
        }
        host_->unload(shown.end()[-1].sheet);
    };
    setWorkList(2);
    type();
    expectShownAsTyped({{kGym, "lblTitle", name},
                        {kGym, "lblExName(0)", exercise},
                        {kNutrition, "lblTitle", name},
                        {kFeedback, "lblTitle", name}});
    // The floor-exercise entries need a list of that kind, and the list must be typed over again
    // after it is rebuilt.
    setWorkList(2, "30", 12);
    type();
    expectShownAsTyped(
        {{kFloorly, "lblTitle", name}, {kFloorly, "lblExName(0)", exercise}, {kFloorly, "lblRUp(0)", way}});
}

// Five rows fill the four frames of the first page and leave one for a second page.
TEST_F(SheetDay, GymSheetPrescribesAndTurnsItsPages)
{
    setWorkList(5);
    load(kGym);
    EXPECT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    // The main window takes its kind, number and instruction from the sheet loaded in it.
    EXPECT_EQ(mainWindow()->screenNumber(), QStringLiteral("16"));
    EXPECT_EQ(mainWindow()->instruction(),
              QStringLiteral("Please click [Print] or [ZUV to Palm] when the device is ready."));
    EXPECT_EQ(label(kGym, "lblTitle")->text(), QStringLiteral("ZUV's Direction for Weight-Training for Ann"));
    EXPECT_EQ(label(kGym, "lblDate")->text(), QStringLiteral("2026/03/10"));

    auto* next = control<QPushButton>(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("Next page"));
    EXPECT_FALSE(next->isHidden());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(frameShows(kGym, i));
    EXPECT_EQ(label(kGym, "lblID(3)")->text(), QStringLiteral("4"));
    // Row weight 100 becomes a prescribed 69 on the sheet, with 180 rest.
    EXPECT_EQ(label(kGym, "lblWeight(0)")->text(), QStringLiteral("69"));
    EXPECT_EQ(label(kGym, "lblReps(8)")->text(), QStringLiteral("12"));
    EXPECT_EQ(label(kGym, "lblRest(4)")->text(), QStringLiteral("180"));
    // The seed history holds no result: the placeholder stands in the chart's place.
    EXPECT_TRUE(control<ui::Chart>(kGym, "MSChart1(0)")->isHidden());
    EXPECT_FALSE(label(kGym, "txtNoGraph(0)")->isHidden());
    {
        // The prescription the sheet shows is also written to the last handheld row, matching the
        // labels above.
        db::Database d = working();
        db::Recordset handheld = d.openRecordset("111");
        handheld.moveLast();
        EXPECT_EQ(handheld.field("S2").toDouble(), 69);
        EXPECT_EQ(handheld.field("Tbetween").toDouble(), 180);
    }

    // The second page shows row 5 in frame 0 and hides the frames it has no row for; the button
    // then offers the way back.
    click(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("Prev. page"));
    EXPECT_TRUE(frameShows(kGym, 0));
    EXPECT_FALSE(frameShows(kGym, 1));
    EXPECT_EQ(label(kGym, "lblID(0)")->text(), QStringLiteral("5"));
    // Clicking again returns to the first page, with all four frames shown and row 1 first.
    click(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("Next page"));
    EXPECT_TRUE(frameShows(kGym, 3));
    EXPECT_EQ(label(kGym, "lblID(0)")->text(), QStringLiteral("1"));
}

// Four training rows fit one page, so the button is hidden and carries the text "no next".
TEST_F(SheetDay, OnePageSheetsHaveNoPageButton)
{
    setWorkList(4);
    load(kGym);
    auto* next = control<QPushButton>(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("no next"));
    EXPECT_TRUE(next->isHidden());
    // Even when shown and clicked, it turns no page and keeps its text.
    next->show();
    click(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("no next"));
    EXPECT_TRUE(frameShows(kGym, 3));
    host_->unload(kGym);

    // Two floor-exercise rows leave the third frame hidden, and that sheet's button reads "NON"
    // instead.
    setWorkList(2, "30", 12);
    load(kFloorly);
    EXPECT_EQ(control<QPushButton>(kFloorly, "cmdNext")->text(), QStringLiteral("NON"));
    EXPECT_TRUE(frameShows(kFloorly, 1));
    EXPECT_FALSE(frameShows(kFloorly, 2));
}

// A day without training has the one "NoTrain" row for its work list: no
// sheet shows it as an exercise, nor asks for what was lifted; each says
// there is no training today, readably.
TEST_F(SheetDay, ADayWithoutTrainingShowsNoExercise)
{
    // Count 0 writes the single "NoTrain" row.
    setWorkList(0);
    for (const QString& name : {kGym, kFloorly}) {
        SCOPED_TRACE(name.toStdString());
        ui::Screen* sheet = load(name);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(frameShows(name, i)) << i;
        // Only labels the sheet itself would show count; a hidden label may still hold the row's
        // name.
        for (QLabel* shown : sheet->findChildren<QLabel*>())
            EXPECT_FALSE(shown->isVisibleTo(sheet) && shown->text().contains(QStringLiteral("NoTrain")))
                << shown->objectName().toStdString();
        EXPECT_TRUE(label(name, "Label8(1)")->isHidden());
        if (name == kGym) {
            EXPECT_TRUE(label(name, "Label8(0)")->isHidden()) << "the warm-up set's note";
        }
        EXPECT_FALSE(label(name, "lblNoTraining")->isHidden());
        EXPECT_EQ(label(name, "lblNoTraining")->text(), QStringLiteral("There is no training today."));
        EXPECT_TRUE(control<QPushButton>(name, "cmdNext")->isHidden());
        EXPECT_EQ(zuv::test::UnreadableTexts(*sheet, name), "");
        host_->unload(name);
    }
}

// Six rows whose repetitions of 31 are above thirty: each row shows 31 and 25 with a rest of 30,
// and each row brings its own advice box, six in all.
TEST_F(SheetDay, FloorlySheetPrescribesRepetitionsAndAdvisesAboveThirty)
{
    setWorkList(6, "30", 31);
    load(kFloorly);
    EXPECT_EQ(label(kFloorly, "lblReps(0)")->text(), QStringLiteral("31"));
    EXPECT_EQ(label(kFloorly, "lblReps2(0)")->text(), QStringLiteral("25"));
    EXPECT_EQ(label(kFloorly, "lblRest(0)")->text(), QStringLiteral("30"));
    EXPECT_EQ(messages().size(), 6u); // one advice per row above 30
    EXPECT_EQ(control<QPushButton>(kFloorly, "cmdNext")->text(), QStringLiteral("Next Page"));
    // Six rows span two pages; the second shows two frames, so frame 1 is shown and frame 2
    // hidden.
    click(kFloorly, "cmdNext");
    EXPECT_EQ(control<QPushButton>(kFloorly, "cmdNext")->text(), QStringLiteral("Prev. Page"));
    EXPECT_TRUE(frameShows(kFloorly, 1));
    EXPECT_FALSE(frameShows(kFloorly, 2));
    db::Database d = working();
    db::Recordset handheld = d.openRecordset("111");
    // The first handheld row's R1 is still null after the floor-exercise sheet has loaded.
    EXPECT_TRUE(handheld.field("R1").isNull()); // the handheld list is not touched
}

// The training sheet's end button unloads it and loads the nutrition sheet, which shows the stored
// direction for the day.
TEST_F(SheetDay, NutritionButtonLeadsToTheNutritionSheet)
{
    setWorkList(1);
    addNutritionDirection(100, 250, 40);
    load(kGym);
    click(kGym, "cmdEnd");
    EXPECT_FALSE(host_->isLoaded(kGym));
    ASSERT_TRUE(host_->isLoaded(kNutrition));
    EXPECT_EQ(mainWindow()->sheetKind(), QStringLiteral("NU"));
    EXPECT_EQ(label(kNutrition, "lblTitle")->text(), QStringLiteral("Direction for nutrition for Ann"));
    EXPECT_EQ(label(kNutrition, "lblProtein(0)")->text(), QStringLiteral("100"));
    EXPECT_EQ(label(kNutrition, "lblCarbo(0)")->text(), QStringLiteral("250"));
    EXPECT_EQ(label(kNutrition, "lblFat(0)")->text(), QStringLiteral("40"));
    EXPECT_EQ(label(kNutrition, "lblProtein(2)")->text(), QStringLiteral("30"));
    // Unset fields of the direction show as 0, while P3 shows the 30 the fixture stored.
    EXPECT_EQ(label(kNutrition, "lblFat(7)")->text(), QStringLiteral("0"));
    EXPECT_EQ(mainWindow()->instruction().size(), 82);
    // With a training row in the list the back button is shown; with only "NoTrain" it is hidden,
    // as the food-list and feedback tests check.
    EXPECT_FALSE(control<QPushButton>(kNutrition, "cmdBack")->isHidden());
    {
        // Opening the nutrition sheet leaves "AlreadyDone" in Thigh of the last row of table
        // sokutei.
        db::Database d = working();
        db::Recordset setup = d.openRecordset("sokutei");
        setup.moveLast();
        EXPECT_EQ(setup.field("Thigh").toString(), "AlreadyDone");
    }
    // Back reverses the swap: the training sheet is loaded again and the nutrition sheet is gone.
    click(kNutrition, "cmdBack");
    EXPECT_TRUE(host_->isLoaded(kGym));
    EXPECT_FALSE(host_->isLoaded(kNutrition));
}

// Each sheet's child window keeps its caption but has no close button, and a close request from
// outside is refused.
TEST_F(SheetDay, ASheetWithoutItsCloseBoxKeepsTheMainWindowFromEmptying)
{
    setWorkList(1);
    addNutritionDirection(100, 250, 40);
    for (const QString& sheet : {kGym, kFloorly, kNutrition, kFeedback}) {
        SCOPED_TRACE(sheet.toStdString());
        load(sheet);
        QMdiSubWindow* window = host_->childWindow(screen(sheet));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no close box of its own";
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTitleHint)) << "the caption stays";
        // Asked to close all the same (a key, the window system), it stays.
        EXPECT_FALSE(window->close());
        settle();
        // Nothing is unloaded by the refused close: only the frame and the sheet remain.
        EXPECT_EQ(host_->loadedScreens(), QStringList({"frmParent", sheet}));
        EXPECT_TRUE(window->isVisible());
        host_->unload(sheet);
        settle();
    }
}

// Dropping the direction table after the training sheet is up makes loading the nutrition sheet
// fail.
TEST_F(SheetDay, ANextScreenThatCannotOpenLeavesTheSheetUp)
{
    setWorkList(1);
    load(kGym);
    // The nutrition sheet cannot read the day's nutrition direction.
    working().execute("DROP TABLE \"18\"");
    click(kGym, "cmdEnd");
    // The failed swap leaves the training sheet loaded, its page button and the kind "TR"
    // unchanged, and the day not ended, with only a box saying why.
    EXPECT_EQ(host_->loadedScreens(), QStringList({"frmParent", kGym}));
    ASSERT_FALSE(messages().empty());
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("The next screen could not be opened.\n\n")));
    EXPECT_FALSE(scripted_.end.ended());
    EXPECT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    EXPECT_EQ(control<QPushButton>(kGym, "cmdNext")->text(), QStringLiteral("no next"));
}

// Dates are set against today, 2026-03-10: every food yesterday, food 1 on 2026-03-02, eight days
// before today.
TEST_F(SheetDay, FoodListByPeriod)
{
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    {
        // ml.mdb is the food list, a separate file in the installation folder.
        db::Database foods = db::Database::open(folder_.file("ml.mdb"));
        // Every food eaten yesterday but one, eaten eight days ago.
        foods.execute("UPDATE \"Food\" SET \"Recent\" = '2026-03-09'");
        foods.execute("UPDATE \"Food\" SET \"Recent\" = '2026-03-02' WHERE \"ID\" = 1");
    }
    load(kNutrition);
    // No training row, so there is no training sheet to go back to.
    EXPECT_TRUE(control<QPushButton>(kNutrition, "cmdBack")->isHidden());
    auto* grid = control<QTableWidget>(kNutrition, "DBGrid1");
    EXPECT_TRUE(grid->isHidden());
    // Option3(4) is selected by default and keeps the grid hidden; choosing Option3(1) fills and
    // shows it.
    EXPECT_TRUE(control<QRadioButton>(kNutrition, "Option3(4)")->isChecked());
    control<QRadioButton>(kNutrition, "Option3(1)")->click();
    EXPECT_FALSE(grid->isHidden());
    const int month = grid->rowCount();
    control<QRadioButton>(kNutrition, "Option3(0)")->click();
    // The week choice, Option3(0), drops only food 1, eaten eight days ago, so the grid has one
    // row fewer than for Option3(1).
    EXPECT_EQ(grid->rowCount(), month - 1); // taken exactly eight days ago: not this week
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Carbo."));
    control<QRadioButton>(kNutrition, "Option3(4)")->click();
    EXPECT_TRUE(grid->isHidden());
}

// The queued answers are used in order: No keeps the sheet up, Yes ends the day.
TEST_F(SheetDay, NutritionSheetDoneAsksThenEndsTheDay)
{
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    load(kNutrition);
    scripted_.messages.answerNo();
    click(kNutrition, "cmdEnd");
    EXPECT_TRUE(host_->isLoaded(kNutrition));
    EXPECT_EQ(messages().back(), QStringLiteral("Have you printed out the direction for nutrition?"));
    // The question box carries help context 1000.
    EXPECT_EQ(scripted_.messages.shown().back().help.context, 1000);
    scripted_.messages.answerYes();
    click(kNutrition, "cmdEnd");
    EXPECT_FALSE(host_->isLoaded(kNutrition));
    // Ending the day takes the main window away and loads the end screen.
    EXPECT_EQ(host_->frame(), nullptr);
    EXPECT_TRUE(host_->isLoaded(QString::fromUtf8(trainer::kEndScreenName)));
}

// A food list that cannot be used keeps only the list off the nutrition
// sheet: the user is told once a run what is wrong with it and how to get it
// back, and the day goes on to its end screen.
struct FoodListCase {
    // Case name shown in test output and used as the test's suffix.
    const char* name;
    // Damages, removes or replaces the food list at the given path before the training sheet is
    // loaded.
    std::function<void(const std::filesystem::path& file)> damage;
    const char* said;      // what the message says first, after the file's place
    bool moveAside = true; // a file that is there has to go before installing lays out a new one
};

// Makes gtest print a case by its name rather than by bytes.
void PrintTo(const FoodListCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs each FoodListCase on a fresh SheetDay.
class UnusableFoodList : public SheetDay, public ::testing::WithParamInterface<FoodListCase> {};

// The food list is damaged while the training sheet is loaded, so the only box expected is the one
// the nutrition sheet shows when it opens.
TEST_P(UnusableFoodList, IsNamedOnceAndTheDayReachesItsEnd)
{
    const FoodListCase& c = GetParam();
    setWorkList(1);
    addNutritionDirection(100, 250, 40);
    c.damage(folder_.file("ml.mdb"));
    load(kGym);
    click(kGym, "cmdEnd"); // "Nutrition"
    // If the swap fails, the last box's text says why.
    ASSERT_TRUE(host_->isLoaded(kNutrition)) << (messages().empty() ? "" : messages().back().toStdString());
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    const std::string folder = folder_.path().string();
    // Every message starts with the file's name and the given words and names the folder. It says
    // the session goes on and how to reinstall, and asks to move the file aside only when the case
    // expects it.
    EXPECT_TRUE(message.starts_with("The food list ml.mdb " + std::string(c.said))) << message;
    EXPECT_NE(message.find(folder), std::string::npos) << message;
    EXPECT_NE(message.find("the rest of today's session goes on"), std::string::npos) << message;
    EXPECT_NE(message.find("install ZUV again"), std::string::npos) << message;
    EXPECT_EQ(message.find("move ml.mdb out of that folder") != std::string::npos, c.moveAside) << message;
    EXPECT_EQ(scripted_.messages.shown()[0].icon, ui::BoxIcon::Exclamation);
    // Only the food-list group is disabled; the direction values still show.
    EXPECT_FALSE(control<QGroupBox>(kNutrition, "Frame1")->isEnabled());
    EXPECT_EQ(label(kNutrition, "lblCarbo(0)")->text(), QStringLiteral("250"));

    // Back to training and again to the nutrition sheet: nothing said again.
    click(kNutrition, "cmdBack");
    click(kGym, "cmdEnd");
    ASSERT_TRUE(host_->isLoaded(kNutrition));
    EXPECT_EQ(messages().size(), 1u);

    // The day still ends normally with the food list unusable.
    scripted_.messages.answerYes();
    click(kNutrition, "cmdEnd");
    EXPECT_TRUE(host_->isLoaded(QString::fromUtf8(trainer::kEndScreenName)));
}

// One case per way a food list can be unusable; every case but "Missing" expects its message to
// continue with "in" before the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFoodList,
    ::testing::Values(
        FoodListCase{"Missing", [](const auto& file) { std::filesystem::remove(file); }, "is missing from", false},
        FoodListCase{"ZeroBytes",
                     [](const auto& file) {
                         // Each DamageFile case applies one kind of damage from test::Damage, with
                         // an empty first field.
                         test::DamageFile(file, {"", test::Damage::ZeroBytes});
                     },
                     "in"},
        FoodListCase{"Garbage",
                     [](const auto& file) {
                         test::DamageFile(file, {"", test::Damage::Garbage});
                     },
                     "in"},
        FoodListCase{"BrokenHeader",
                     [](const auto& file) {
                         test::DamageFile(file, {"", test::Damage::BrokenHeader});
                     },
                     "in"},
        FoodListCase{"CutShort",
                     [](const auto& file) {
                         test::DamageFile(file, {"", test::Damage::CutShort});
                     },
                     "in"},
        // Whole but for the end of its last page: a query reads a shorter
        // list from it without a word.
        FoodListCase{"CutInsideItsLastPage",
                     [](const auto& file) {
                         // The file must be longer than 5000 bytes for cutting it to 5000 to leave
                         // it shorter.
                         ASSERT_GT(std::filesystem::file_size(file), 5000u);
                         std::filesystem::resize_file(file, 5000);
                     },
                     "in"},
        FoodListCase{"NoList", [](const auto& file) { db::Database::open(file).execute("DROP VIEW \"MListQ\""); },
                     "in"},
        FoodListCase{
            "TextForADay",
            [](const auto& file) { db::Database::open(file).execute("UPDATE \"Food\" SET \"Recent\" = 'lately'"); },
            "in"},
        FoodListCase{"AFolder",
                     [](const auto& file) {
                         // A folder stands at the food list's path.
                         std::filesystem::remove(file);
                         std::filesystem::create_directory(file);
                     },
                     "in"},
        FoodListCase{"ALinkToNothing",
                     [](const auto& file) {
                         // A link at the food list's path points to a file that is not there.
                         std::filesystem::remove(file);
                         std::filesystem::create_symlink(file.parent_path() / "gone.mdb", file);
                     },
                     "in"},
        FoodListCase{"ALinkToAFoodList",
                     [](const auto& file) {
                         // The real list is renamed and reached through a relative link from the
                         // same folder; the case still expects the message.
                         std::filesystem::rename(file, file.parent_path() / "foods.mdb");
                         std::filesystem::create_symlink("foods.mdb", file);
                     },
                     "in"},
        FoodListCase{"ANamedPipe",
                     [](const auto& file) {
                         // A named pipe, readable and writable by the owner only, replaces the
                         // file.
                         std::filesystem::remove(file);
                         ::mkfifo(file.c_str(), 0600);
                     },
                     "in"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged food list is told by the first thing found wrong with it, not
// by every one: a list cut inside its last page has dozens of the same.
TEST_F(SheetDay, AFoodListsDamageIsQuotedByItsFirstFinding)
{
    // The same cut as in CutInsideItsLastPage, loaded straight into the nutrition sheet.
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    std::filesystem::resize_file(folder_.file("ml.mdb"), 5000);
    load(kNutrition);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_NE(message.find(" is damaged."), std::string::npos) << message;
    // The finding "out of order" must appear exactly once, and the message must not end in a
    // newline.
    const std::size_t finding = message.find("out of order");
    ASSERT_NE(finding, std::string::npos) << message;
    EXPECT_EQ(message.find("out of order", finding + 1), std::string::npos) << message;
    EXPECT_FALSE(message.ends_with("\n")) << message;
}

// A food list this user may not read is not damaged: the cause is named,
// and nothing is said of moving it aside, which would throw a whole list
// away.
TEST_F(SheetDay, AFoodListThisUserMayNotReadIsToldSoNotAsDamaged)
{
    // A process running as root reads the file whatever its permissions, so the test could not
    // fail as intended.
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    const std::filesystem::path file = folder_.file("ml.mdb");
    // Write only: the file is there and whole but cannot be read by this user.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    load(kNutrition);
    // Read permission is given back right after the load, before any assertion could stop the test
    // with the file left unreadable.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(message.starts_with("The food list ml.mdb in " + folder_.path().string() +
                                    " cannot be read, because your user account may not read it."))
        << message;
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("move ml.mdb"), std::string::npos) << message;
    // As for a damaged list, the food-list group is disabled.
    EXPECT_FALSE(control<QGroupBox>(kNutrition, "Frame1")->isEnabled());
}

// The list reads fine at load, with no box, and is damaged only afterwards, so only the next read
// can find it.
TEST_F(SheetDay, AFoodListDamagedWhileTheSheetIsUpTakesTheListOff)
{
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    load(kNutrition);
    EXPECT_TRUE(messages().empty());
    test::DamageFile(folder_.file("ml.mdb"), {"", test::Damage::Garbage});
    // Choosing a period reads the list again; that read finds the damage.
    control<QRadioButton>(kNutrition, "Option3(0)")->click();
    settle();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("The food list ml.mdb in "))) << messages()[0].toStdString();
    EXPECT_TRUE(control<QTableWidget>(kNutrition, "DBGrid1")->isHidden());
    // The grid is hidden, the selection returns to Option3(4), and the group is disabled, the same
    // state as a list found unusable at load.
    EXPECT_TRUE(control<QRadioButton>(kNutrition, "Option3(4)")->isChecked());
    EXPECT_FALSE(control<QGroupBox>(kNutrition, "Frame1")->isEnabled());
    scripted_.messages.answerYes();
    click(kNutrition, "cmdEnd");
    EXPECT_TRUE(host_->isLoaded(QString::fromUtf8(trainer::kEndScreenName)));
}

// A food list another program holds is whole: the user is told it is held,
// not damaged, nothing is said about moving it aside, and once it is let go
// the list is there again.
TEST_F(SheetDay, AFoodListHeldByAnotherProgramIsToldAsHeld)
{
    setWorkList(0);
    addNutritionDirection(100, 250, 40);
    load(kNutrition);
    EXPECT_TRUE(messages().empty());
    // ml.mdb is opened as a SQLite file, and a second connection holds an exclusive transaction on
    // it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.file("ml.mdb").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    control<QRadioButton>(kNutrition, "Option3(2)")->click(); // "year"
    settle();
    // The lock is released before the checks, so later reads, and the retry below, can reach the
    // file.
    sqlite3_close(other);
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(message.starts_with("The food list ml.mdb in " + folder_.path().string() +
                                    " is in use by another program. Please close any other program that uses it."))
        << message;
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("move ml.mdb"), std::string::npos) << message;
    EXPECT_TRUE(control<QTableWidget>(kNutrition, "DBGrid1")->isHidden());
    // Unlike a damaged list, the group stays enabled so the user can choose a period again once
    // the list is released.
    EXPECT_TRUE(control<QGroupBox>(kNutrition, "Frame1")->isEnabled());

    // The same choice now reads the list and shows it, without another box.
    control<QRadioButton>(kNutrition, "Option3(2)")->click();
    settle();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(control<QTableWidget>(kNutrition, "DBGrid1")->isHidden());
}

TEST_F(SheetDay, NutritionFeedbackStoresTheDayAndEndsIt)
{
    setWorkList(0);
    // Direction totals 1880 kcal, as worked out in addNutritionDirection.
    addNutritionDirection(100, 250, 40); // 1880 kcal
    load(kFeedback);
    EXPECT_EQ(mainWindow()->sheetKind(), QStringLiteral("NU"));
    EXPECT_EQ(mainWindow()->instruction(), QStringLiteral("Please enter actual amount of nutrition you took."));
    // No training row, so the back button is hidden.
    EXPECT_TRUE(control<QPushButton>(kFeedback, "cmdBack")->isHidden());
    EXPECT_EQ(label(kFeedback, "lblCarbo(0)")->text(), QStringLiteral("250"));

    auto* protein = control<QLineEdit>(kFeedback, "txtP(0)");
    protein->setFocus();
    // The field takes whole grams: "x" is dropped, and "," with the digit after it is not entered.
    QTest::keyClicks(protein, "2x4,5");
    EXPECT_EQ(protein->text(), QStringLiteral("24")); // whole grams: the fraction is not typed, never 245
    // Selecting all and typing replaces the 24 with 100.
    zuv::test::TypeKeys(protein, "{Ctrl+A}100");
    EXPECT_EQ(protein->text(), QStringLiteral("100"));
    control<QLineEdit>(kFeedback, "txtC(0)")->setText(QStringLiteral("250"));
    control<QLineEdit>(kFeedback, "txtF(0)")->setText(QStringLiteral("40"));
    control<QLineEdit>(kFeedback, "txtP(2)")->setText(QStringLiteral("30"));
    // Counted before ending, so the check below can see exactly one row was added.
    const int before = working().openRecordset("19").recordCount();

    scripted_.messages.answerNo();
    // Answering No still stores the day's row but keeps the sheet up.
    click(kFeedback, "cmdEnd");
    EXPECT_EQ(messages().back(), QStringLiteral("Have you entered all result?"));
    EXPECT_TRUE(host_->isLoaded(kFeedback));
    {
        db::Database d = working();
        db::Recordset feedback = d.openRecordset("19");
        EXPECT_EQ(feedback.recordCount(), before + 1);
        feedback.moveLast();
        EXPECT_EQ(feedback.field("Date").toDate(), kDirectionDay);
        // The entered amounts equal the direction: Tcal 1880, Npercent 1, and Cratio is
        // carbohydrate's share, 250 × 4 / 1880 = 1000 / 1880.
        EXPECT_EQ(feedback.field("Tcal").toDouble(), 1880);
        EXPECT_EQ(feedback.field("Npercent").toDouble(), 1);
        EXPECT_NEAR(feedback.field("Cratio").toDouble(), 1000.0 / 1880, 1e-12);
    }

    // Answering Yes ends the day without storing a second row.
    scripted_.messages.answerYes();
    click(kFeedback, "cmdEnd");
    EXPECT_EQ(working().openRecordset("19").recordCount(), before + 1);
    EXPECT_FALSE(host_->isLoaded(kFeedback));
    EXPECT_TRUE(host_->isLoaded(QString::fromUtf8(trainer::kEndScreenName)));
}

// With only protein set to 10, the entered total is far from the direction, so a question about
// the difference comes before the usual one.
TEST_F(SheetDay, NutritionFeedbackAsksAboutAFarTotalAndPrefillsTheStoredDay)
{
    setWorkList(1);
    addNutritionDirection(100, 250, 40);
    load(kFeedback);
    EXPECT_FALSE(control<QPushButton>(kFeedback, "cmdBack")->isHidden());
    control<QLineEdit>(kFeedback, "txtP(0)")->setText(QStringLiteral("10"));
    // The first No answers the difference question, so the direction is stored as the day; the
    // second answers whether all results were entered.
    scripted_.messages.answerNo(); // not the day's result: the direction is stored
    scripted_.messages.answerNo();
    click(kFeedback, "cmdEnd");
    ASSERT_EQ(messages().size(), 2u);
    // Both questions confirm a step of the day: one title, as on every screen.
    for (const auto& box : scripted_.messages.shown())
        EXPECT_EQ(box.title, QStringLiteral("Confirm")) << box.text.toStdString();
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("There is more than 30% difference")));
    // Its last line reads whole, without an empty "()" where nothing was put.
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral("\r\nIf your meal today was very unusual, please select [No].")))
        << messages()[0].toStdString();
    // Reloading the sheet fills its fields from the stored day: the direction's 100 for protein, 0
    // for a field the direction left unset.
    host_->unload(kFeedback);
    load(kFeedback);
    EXPECT_EQ(control<QLineEdit>(kFeedback, "txtP(0)")->text(), QStringLiteral("100"));
    EXPECT_EQ(control<QLineEdit>(kFeedback, "txtF(7)")->text(), QStringLiteral("0"));
}

} // namespace
} // namespace zuv::sheets
