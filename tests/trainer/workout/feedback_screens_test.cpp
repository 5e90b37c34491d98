// The training feedback screens driven headless in the main window: a
// working copy holding a direction day and its work list, scripted message
// boxes and a fixed today. Entries are typed and ticked through the named
// controls; what counts is what reaches the work list, the history, the
// catalogue and the next screen.
#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "platform/ui/services.h"
#include "tests/support/event_wait.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/installation_folder.h"
#include "tests/support/readable_texts.h"
#include "tests/support/shown_text.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/trainer_program.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/sheets/training_sheet.h"
#include "trainer/workout/feedback_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace zuv::workout {
namespace {

using basic::DateSerial;
using basic::Variant;

const basic::Date kToday = DateSerial(2026, 3, 10);
const basic::Date kDirectionDay = DateSerial(2026, 3, 9);

const QString kGym = QStringLiteral("frmPrint2");
const QString kFloorly = QStringLiteral("frmPrint2Floorly");
const QString kNutrition = QStringLiteral("frmPrint4");

struct Exercise {
    std::string name;
    float weight;
    std::string method;
    std::string unit = "kg(kilogram)";
};

class FeedbackDay : public ::testing::Test {
protected:
    FeedbackDay() : run_(folder_.path())
    {
        std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
        run_.gDatabaseName = "123.mdb";
        run_.gMasterDatabaseName = "temp.mdb";
        host_ = std::make_unique<ui::ScreenHost>(scripted_.services());
        trainer::ScreenRegistry registry;
        trainer::RegisterFrameScreens(registry);
        sheets::RegisterSheetScreens(registry);
        RegisterFeedbackScreens(registry);
        registry.defineIn(*host_, run_);
    }
    ~FeedbackDay() override
    {
        host_.reset();
        settle();
    }

    db::Database working() { return db::Database::open(folder_.file("123.mdb")); }

    // The catalogue's exercises, gym or Floorly, in catalogue order.
    std::vector<std::string> catalogueNames(bool floorly, int count)
    {
        std::vector<std::string> names;
        db::Database d = working();
        db::Recordset catalogue = d.openRecordset("15");
        for (catalogue.moveFirst(); !catalogue.eof() && int(names.size()) < count; catalogue.moveNext()) {
            const std::string name = catalogue.field("Tname").toString();
            if (name != "End" && (name.rfind("(FL)", 0) == 0) == floorly)
                names.push_back(name);
        }
        return names;
    }

    // The direction day: its "16" row planning each exercise at its weight,
    // and the work list "11".
    void planDay(const std::vector<Exercise>& exercises)
    {
        db::Database d = working();
        db::Recordset plan = d.openRecordset("16");
        plan.addNew();
        plan.setField("Date", Variant(kDirectionDay));
        for (const Exercise& e : exercises)
            plan.setField(e.name, Variant(" " + basic::ShortestNumberText(e.weight) + "/" + e.method));
        plan.update();
        db::Recordset list = d.openRecordset("11");
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        int id = 0;
        for (const Exercise& e : exercises) {
            list.addNew();
            list.setField("ID", Variant(int16_t(++id)));
            list.setField("Tname", Variant(e.name));
            list.setField("TargetPart", Variant(std::string("Pecs")));
            list.setField("Weight", Variant(e.weight));
            list.setField("Tmethod", Variant(e.method));
            list.setField("MeasureW", Variant(e.unit));
            list.update();
        }
    }

    Variant workField(int row, const char* field)
    {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        list.moveFirst();
        for (int i = 0; i < row; ++i)
            list.moveNext();
        return list.field(field);
    }
    Variant exerciseField(const std::string& name, const char* field)
    {
        db::Database d = working();
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.findFirst("Tname = " + db::quoteCriteriaText(name));
        return catalogue.field(field);
    }
    Variant lastHistoryCell(const std::string& name)
    {
        db::Database d = working();
        db::Recordset history = d.openRecordset("17");
        history.moveLast();
        return history.field(name);
    }
    int rows(const char* table) { return working().openRecordset(table).recordCount(); }

    // The handheld's results as the import finds them in "PalmTemp": one row
    // of texts per work-list row (ID, ExNum, TName, Sin1..Sin3, Rin1..Rin3),
    // each dated the direction day.
    void storeHandheldRows(const std::vector<std::vector<std::string>>& rows)
    {
        const std::vector<std::string> fields{"ID",   "ExNum", "TName", "Sin1", "Sin2",
                                              "Sin3", "Rin1",  "Rin2",  "Rin3", "Date"};
        db::Database d = working();
        std::vector<db::FieldDef> defs;
        for (const std::string& f : fields)
            defs.push_back({f, db::FieldType::Text});
        d.createTable("PalmTemp", defs);
        db::Recordset palm = d.openRecordset("PalmTemp");
        for (std::vector<std::string> values : rows) {
            values.push_back(basic::ShortDateText(kDirectionDay));
            palm.addNew();
            for (std::size_t f = 0; f < fields.size(); ++f)
                palm.setField(fields[f], Variant(values[f]));
            palm.update();
        }
    }
    // Runs the import as the screen does once the handheld's file is read.
    void importHandheldRows(const QString& s)
    {
        screen(s)->findChild<ui::ScreenTimer*>(QStringLiteral("Timer2"))->setEnabled(true);
        ASSERT_TRUE(zuv::test::WaitUntil([&] { return !working().tableExists("PalmTemp"); }));
        settle(); // the page filled again after the import
    }

    ui::Screen* load(const QString& name)
    {
        ui::Screen* s = host_->load(name);
        settle();
        return s;
    }
    ui::Screen* screen(const QString& name) const { return host_->screen(name); }
    template <class T>
    T* control(const QString& s, const QString& name) const
    {
        return screen(s)->control<T>(name);
    }
    QLabel* label(const QString& s, const QString& name) const { return control<QLabel>(s, name); }
    QLineEdit* box(const QString& s, const QString& name) const { return control<QLineEdit>(s, name); }
    void type(const QString& s, const QString& name, const QString& text)
    {
        QLineEdit* b = box(s, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
        settle();
    }
    void tick(const QString& s, const QString& name)
    {
        control<QCheckBox>(s, name)->click();
        settle();
    }
    void click(const QString& s, const char* name)
    {
        control<QPushButton>(s, QString::fromUtf8(name))->click();
        settle();
    }
    bool frameShows(const QString& s, int k) const
    {
        return !control<QFrame>(s, QStringLiteral("Frame%1").arg(k))->isHidden();
    }
    trainer::frmParent* mainWindow() const { return qobject_cast<trainer::frmParent*>(host_->frame()); }
    std::vector<QString> messages() const { return scripted_.messages.texts(); }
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
    sys::FixedToday today_{kToday};
};

TEST_F(FeedbackDay, GymEntriesAreEvaluatedStoredAndBookedOnTheWayToNutrition)
{
    const std::vector<std::string> names = catalogueNames(false, 5);
    std::vector<Exercise> day;
    for (const std::string& name : names)
        day.push_back({name, 100, "Straight"});
    planDay(day);
    const int historyRows = rows("17");
    load(kGym);

    EXPECT_EQ(mainWindow()->sheetKind(), QStringLiteral("TR"));
    EXPECT_EQ(mainWindow()->screenNumber(), QStringLiteral("19"));
    auto* next = control<QPushButton>(kGym, "cmdNext");
    EXPECT_FALSE(next->isHidden());
    EXPECT_EQ(next->text(), QStringLiteral("Next page"));
    EXPECT_EQ(label(kGym, "lblExName(3)")->text(), QString::fromStdString(names[3]));
    EXPECT_EQ(label(kGym, "lblWeight(0)")->text(), QStringLiteral("69")) << "the sheet's sets, without base weight";
    EXPECT_EQ(label(kGym, "lblReps3(0)")->text(), QStringLiteral("12"));
    EXPECT_EQ(label(kGym, "txtNoGraph(0)")->text(), sheets::GymNoGraphText(0));

    // Set 1 as directed: the expected maximum stands for the estimate.
    tick(kGym, "Check1(0)");
    EXPECT_EQ(box(kGym, "txtSet1In(0)")->text(), QStringLiteral("69"));
    EXPECT_EQ(box(kGym, "txtRep1In(0)")->text(), QStringLiteral("12"));
    EXPECT_EQ(label(kGym, "lblMaxResult(0)")->text(), QStringLiteral("100"));
    // More than 60 repetitions are held to 60, with the message.
    type(kGym, "txtSet1In(1)", "62.5");
    type(kGym, "txtRep1In(1)", "61");
    EXPECT_EQ(box(kGym, "txtRep1In(1)")->text(), QStringLiteral("60"));
    EXPECT_EQ(messages().back(), QStringLiteral("最大挙上回数は60回に設定されています。"));
    const QString sixty = label(kGym, "lblMaxResult(1)")->text();
    EXPECT_LE(sixty.section(QLatin1Char('.'), 1).size(), 1) << "one decimal at most: " << sixty.toStdString();

    // Turning the page stores the page left and clears the as-directed boxes.
    click(kGym, "cmdNext");
    EXPECT_EQ(next->text(), QStringLiteral("Prev. page"));
    EXPECT_FALSE(control<QCheckBox>(kGym, "Check1(0)")->isChecked());
    EXPECT_TRUE(frameShows(kGym, 0));
    EXPECT_FALSE(frameShows(kGym, 1));
    EXPECT_EQ(workField(0, "Sin1").toDouble(), 69);
    EXPECT_EQ(workField(0, "MaxWResult").toDouble(), 100);
    EXPECT_EQ(workField(1, "Rin1").toDouble(), 60);
    type(kGym, "txtSet1In(0)", "80");
    type(kGym, "txtRep1In(0)", "8");
    click(kGym, "cmdNext");
    EXPECT_EQ(box(kGym, "txtSet1In(0)")->text(), QStringLiteral("69")) << "page 1 again from the stored rows";

    click(kGym, "cmdEnd");
    ASSERT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(screen(kGym), nullptr);
    EXPECT_EQ(rows("17"), historyRows + 1);
    EXPECT_EQ(lastHistoryCell(names[0]), Variant(std::string(" 100/Straight")));
    EXPECT_EQ(lastHistoryCell(names[2]), Variant(std::string("0")));
    EXPECT_EQ(exerciseField(names[2], "Growth").toDouble(), 99) << "not done";
    EXPECT_NE(lastHistoryCell(names[4]), Variant(std::string("0"))) << "page 2's entry is booked";
    const double notice = exerciseField(names[4], "Notice").toDouble();

    // Back from the nutrition feedback: the entries are there again, and
    // leaving again books the same day once.
    click(kNutrition, "cmdBack");
    ASSERT_NE(screen(kGym), nullptr);
    EXPECT_EQ(box(kGym, "txtRep1In(1)")->text(), QStringLiteral("60"));
    EXPECT_EQ(label(kGym, "lblMaxResult(0)")->text(), QStringLiteral("100"));
    click(kGym, "cmdEnd");
    EXPECT_EQ(rows("17"), historyRows + 1);
    EXPECT_EQ(exerciseField(names[4], "Notice").toDouble(), notice);
}

// What was typed on the nutrition feedback is there again after a look back
// at the training feedback; nothing of it is stored before Done.
TEST_F(FeedbackDay, NutritionTypedBeforeALookBackAtTheTrainingIsThereAgain)
{
    planDay({{catalogueNames(false, 1).front(), 100, "Straight"}});
    const int feedbackRows = rows("19");
    load(kGym);
    click(kGym, "cmdEnd");
    type(kNutrition, "txtP(0)", "30");
    type(kNutrition, "txtC(7)", "90");
    click(kNutrition, "cmdBack");
    ASSERT_NE(screen(kGym), nullptr);
    click(kGym, "cmdEnd");
    ASSERT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(box(kNutrition, "txtP(0)")->text(), QStringLiteral("30"));
    EXPECT_EQ(box(kNutrition, "txtC(7)")->text(), QStringLiteral("90"));
    EXPECT_EQ(box(kNutrition, "txtF(3)")->text(), QString());
    EXPECT_EQ(rows("19"), feedbackRows);
}

// Repetitions above 60 that reach the page without typing, from the guided
// workout (whose boxes take 99) or from the handheld, are held to 60 with
// the message for each row held, as typing them would show it, and the day
// books what 60 gives, also for a row on the page that is never shown.
TEST_F(FeedbackDay, RepetitionsFromTheGuidedWorkoutOrTheHandheldAreHeldToSixty)
{
    const std::vector<std::string> names = catalogueNames(false, 6);
    ASSERT_EQ(names.size(), 6u);
    const QString cap = QStringLiteral("最大挙上回数は60回に設定されています。");
    // Rows 0 and 5 report 150 and 32767 repetitions, row 1 the 60 they count
    // as; all at 50.
    const auto repsOf = [](int row) { return row == 0 ? 150 : row == 5 ? 32767 : row == 1 ? 60 : 0; };
    for (const bool handheld : {false, true}) {
        SCOPED_TRACE(handheld ? "from the handheld" : "from the guided workout");
        std::vector<Exercise> day;
        for (const std::string& name : names)
            day.push_back({name, 100, "Straight"});
        planDay(day);
        if (handheld) {
            std::vector<std::vector<std::string>> palm;
            for (int row = 0; row < 6; ++row)
                palm.push_back({std::to_string(row + 1), std::to_string(row + 1), names[std::size_t(row)], "50", " ",
                                " ", std::to_string(repsOf(row)), " ", " "});
            storeHandheldRows(palm);
        } else {
            // As the guided workout stores them, with the result 75 gave.
            db::Database d = working();
            db::Recordset list = d.openRecordset("11");
            list.moveFirst();
            for (int row = 0; row < 6; ++row, list.moveNext()) {
                list.edit();
                list.setField("Sin1", Variant(50.0));
                list.setField("Rin1", Variant(int16_t(repsOf(row))));
                list.setField("MaxWResult", Variant(repsOf(row) > 60 ? 999.0 : 0.0));
                list.update();
            }
        }
        const std::size_t before = messages().size();
        load(kGym);
        if (handheld)
            importHandheldRows(kGym);
        const std::vector<QString> all = messages();
        const std::vector<QString> said(all.begin() + std::ptrdiff_t(before), all.end());
        EXPECT_EQ(std::count(said.begin(), said.end(), cap), 2) << "one for each row held";
        EXPECT_EQ(box(kGym, "txtRep1In(0)")->text(), QStringLiteral("60"));
        EXPECT_EQ(label(kGym, "lblMaxResult(0)")->text(), label(kGym, "lblMaxResult(1)")->text());
        EXPECT_EQ(workField(5, "Rin1").toDouble(), 60) << "the row page 1 does not show";
        EXPECT_EQ(QString::number(workField(5, "MaxWResult").toDouble()), label(kGym, "lblMaxResult(1)")->text());

        click(kGym, "cmdEnd");
        ASSERT_NE(screen(kNutrition), nullptr);
        const Variant sixty = lastHistoryCell(names[1]);
        EXPECT_NE(sixty, Variant(std::string("0")));
        EXPECT_EQ(lastHistoryCell(names[0]), sixty);
        EXPECT_EQ(lastHistoryCell(names[5]), sixty);
        host_->unload(kNutrition);
        settle();
    }
}

// A count above 60 of any length that reaches the page without typing, as
// the handheld's file or the guided workout left it in the work list, is
// held to 60 with the message and booked so, in kilograms and in pounds:
// never cut to its first two digits first, which would book 15 for 150.
struct StoredCount {
    const char* name;
    const char* count;
    bool handheld; // from the handheld's file, else stored by the guided workout
    const char* unit;
};

void PrintTo(const StoredCount& c, std::ostream* os)
{
    *os << c.name;
}

class StoredGymCount : public FeedbackDay, public ::testing::WithParamInterface<StoredCount> {};

TEST_P(StoredGymCount, IsHeldToSixtyWithTheMessageAndBookedSo)
{
    const StoredCount& c = GetParam();
    const std::vector<std::string> names = catalogueNames(false, 2);
    ASSERT_EQ(names.size(), 2u);
    // Row 0 reports the count, row 1 the 60 it stands for; both at 50.
    planDay({{names[0], 100, "Straight", c.unit}, {names[1], 100, "Straight", c.unit}});
    const std::string counts[2] = {c.count, "60"};
    if (c.handheld) {
        storeHandheldRows({{"1", "1", names[0], "50", " ", " ", counts[0], " ", " "},
                           {"2", "2", names[1], "50", " ", " ", counts[1], " ", " "}});
    } else {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        list.moveFirst();
        for (const std::string& count : counts) {
            list.edit();
            list.setField("Sin1", Variant(50.0));
            list.setField("Rin1", Variant(int16_t(std::stoi(count))));
            list.update();
            list.moveNext();
        }
    }
    load(kGym);
    if (c.handheld)
        importHandheldRows(kGym);

    const std::vector<QString> said = messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), QStringLiteral("最大挙上回数は60回に設定されています。")), 1);
    EXPECT_EQ(box(kGym, "txtRep1In(0)")->text(), QStringLiteral("60"));
    EXPECT_EQ(workField(0, "Rin1").toDouble(), 60);
    EXPECT_EQ(label(kGym, "lblMaxResult(0)")->text(), label(kGym, "lblMaxResult(1)")->text());
    click(kGym, "cmdEnd");
    ASSERT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(lastHistoryCell(names[0]), lastHistoryCell(names[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, StoredGymCount,
    ::testing::Values(StoredCount{"HundredFromTheHandheld", "100", true, "kg(kilogram)"},
                      StoredCount{"HundredFiftyFromTheHandheld", "150", true, "kg(kilogram)"},
                      StoredCount{"HundredFiftyFromTheHandheldInPounds", "150", true, "lb(pound)"},
                      StoredCount{"SixHundredTenFromTheHandheld", "610", true, "kg(kilogram)"},
                      StoredCount{"TheLargestTheHandheldGivesInPounds", "32767", true, "lb(pound)"},
                      StoredCount{"HundredFiftyFromTheGuidedWorkout", "150", false, "kg(kilogram)"},
                      StoredCount{"HundredFiftyFromTheGuidedWorkoutInPounds", "150", false, "lb(pound)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A home count of 100 or more is shown, worked out and booked whole, however
// it reaches a box that takes two typed characters: ticked as directed,
// stored by the guided workout (whose first set takes three), or standing
// beside a second set typed on the page.
TEST_F(FeedbackDay, FloorlyCountsOfThreeDigitsAreShownEvaluatedAndBookedWhole)
{
    const std::vector<std::string> names = catalogueNames(true, 3);
    ASSERT_EQ(names.size(), 3u);
    planDay({{names[0], 150, "30"}, {names[1], 150, "30"}, {names[2], 100, "10"}});
    {
        // As the guided workout stores what was typed there.
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        list.moveFirst();
        list.moveNext();
        list.edit();
        list.setField("Rin1", Variant(int16_t(150)));
        list.setField("Rin2", Variant(int16_t(125)));
        list.update();
        list.moveNext();
        list.edit();
        list.setField("Rin1", Variant(int16_t(100)));
        list.update();
    }
    load(kFloorly);
    EXPECT_EQ(label(kFloorly, "lblReps(0)")->text(), QStringLiteral("150"));
    EXPECT_EQ(label(kFloorly, "lblReps2(0)")->text(), QStringLiteral("125"));

    tick(kFloorly, "Check1(0)");
    tick(kFloorly, "Check2(0)");
    type(kFloorly, "txtRep2In(2)", "50");
    struct Shown {
        const char* first;
        const char* second;
        const char* points;
    };
    const Shown shown[3] = {{"150", "125", "162.5"}, {"150", "125", "162.5"}, {"100", "50", "108"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const char* counts[2] = {shown[k].first, shown[k].second};
        for (int set = 0; set < 2; ++set) {
            QLineEdit* entry = box(kFloorly, QStringLiteral("txtRep%1In(%2)").arg(set + 1).arg(k));
            EXPECT_EQ(entry->text(), QString::fromUtf8(counts[set]));
            EXPECT_TRUE(zuv::test::ShowsWhole(*entry)) << "none of it out of sight";
        }
        EXPECT_EQ(label(kFloorly, QStringLiteral("lblMaxResult(%1)").arg(k))->text(),
                  QString::fromUtf8(shown[k].points));
    }

    click(kFloorly, "cmdEnd");
    ASSERT_NE(screen(kNutrition), nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(workField(k, "Rin1").toDouble(), std::stod(shown[k].first));
        EXPECT_EQ(workField(k, "Rin2").toDouble(), std::stod(shown[k].second));
        EXPECT_EQ(lastHistoryCell(names[std::size_t(k)]),
                  Variant(" " + std::string(shown[k].points) + (k < 2 ? "/30" : "/10")));
        EXPECT_EQ(exerciseField(names[std::size_t(k)], "Growth").toDouble(), 100) << "done as directed";
    }
}

TEST_F(FeedbackDay, FloorlyPointsWayOfLoadAndACappedChartThatLeavesTheHistory)
{
    const std::vector<std::string> names = catalogueNames(true, 2);
    ASSERT_EQ(names.size(), 2u);
    planDay({{names[0], 12, "30"}, {names[1], 12, "10"}});
    {
        // An older day's faulty result: charted as 100, stored as it is.
        db::Database d = working();
        db::Recordset history = d.openRecordset("17");
        history.addNew();
        history.setField("Date", Variant(kDirectionDay - 2));
        history.setField(names[0], Variant(std::string(" 1250/30")));
        history.update();
    }
    load(kFloorly);

    EXPECT_EQ(control<QPushButton>(kFloorly, "cmdNext")->isHidden(), true);
    EXPECT_EQ(label(kFloorly, "lblReps(0)")->text(), QStringLiteral("12"));
    EXPECT_EQ(label(kFloorly, "lblReps2(1)")->text(), QStringLiteral("6"));
    EXPECT_EQ(label(kFloorly, "lblRest(1)")->text(), QStringLiteral("10"));
    auto* chart = control<ui::Chart>(kFloorly, "MSChart1(0)");
    EXPECT_FALSE(chart->isHidden());
    EXPECT_EQ(chart->data(1, 1), 100);
    EXPECT_TRUE(control<ui::Chart>(kFloorly, "MSChart1(1)")->isHidden());

    type(kFloorly, "txtRep1In(0)", "12");
    type(kFloorly, "txtRep2In(0)", "10");
    EXPECT_EQ(label(kFloorly, "lblMaxResult(0)")->text(), QStringLiteral("13"));
    type(kFloorly, "txtRep1In(0)", "11");
    EXPECT_EQ(label(kFloorly, "lblMaxResult(0)")->text(), QStringLiteral("11")) << "set 2 counts only after set 1";
    tick(kFloorly, "Check1(1)");
    type(kFloorly, "txtRep2In(1)", "9");
    EXPECT_EQ(label(kFloorly, "lblMaxResult(1)")->text(), QStringLiteral("13.4")) << "13.44 cut";
    const std::size_t before = messages().size();
    type(kFloorly, "txtRep2In(1)", "35");
    EXPECT_GT(messages().size(), before) << "the advice to raise the load";
    type(kFloorly, "txtRep2In(1)", "9");
    tick(kFloorly, "Check1(1)");
    EXPECT_EQ(box(kFloorly, "txtRep1In(1)")->text(), QStringLiteral("0")) << "unticked by the user";
    type(kFloorly, "txtRep1In(1)", "12");
    type(kFloorly, "Text1(0)", "On the knees");

    click(kFloorly, "cmdEnd");
    ASSERT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(lastHistoryCell(names[0]), Variant(std::string(" 11/30")));
    EXPECT_EQ(lastHistoryCell(names[1]), Variant(std::string(" 13.4/10")));
    EXPECT_EQ(exerciseField(names[0], "Explanation"), Variant(std::string("On the knees")));
    db::Database d = working();
    db::Recordset history = d.openRecordset("17");
    history.moveLast();
    history.movePrevious();
    EXPECT_EQ(history.field(names[0]), Variant(std::string(" 1250/30"))) << "drawing wrote nothing";
}

// The Floorly screen's own import: the handheld's repetitions reach the
// page, which works out their points, and the screen says "Data transferred.".
TEST_F(FeedbackDay, TheFloorlyImportTakesTheHandheldsRepetitions)
{
    const std::vector<std::string> names = catalogueNames(true, 1);
    ASSERT_EQ(names.size(), 1u);
    planDay({{names[0], 12, "30"}});
    storeHandheldRows({{"1", "1", names[0], " ", " ", " ", "12", "10", " "}});
    load(kFloorly);
    importHandheldRows(kFloorly);

    EXPECT_EQ(messages().back(), QStringLiteral("Data transferred."));
    EXPECT_EQ(box(kFloorly, "txtRep1In(0)")->text(), QStringLiteral("12"));
    EXPECT_EQ(box(kFloorly, "txtRep2In(0)")->text(), QStringLiteral("10"));
    EXPECT_EQ(label(kFloorly, "lblMaxResult(0)")->text(), QStringLiteral("13"));
}

// A way of load longer than its box reads from its start, and whole as the
// box's tip, in every frame and on the page turned to (whose frame 0 gets
// the very text it showed before); a typed one is the tip as typed while it
// runs past the box, and one that fits needs none.
TEST_F(FeedbackDay, ALongWayOfLoadReadsFromItsStartAndWholeAsTheTip)
{
    const std::vector<std::string> names = catalogueNames(true, 5);
    ASSERT_EQ(names.size(), 5u);
    std::vector<Exercise> day;
    for (const std::string& name : names)
        day.push_back({name, 12, "30"});
    planDay(day);
    const std::string longer = "Arms straight in the push-up position; let the chest sink between the shoulder "
                               "blades, then push the floor away.";
    working().execute("UPDATE \"11\" SET \"Explanation\" = '" + longer + "'");
    load(kFloorly);

    for (int page = 0; page < 2; ++page) {
        if (page > 0)
            click(kFloorly, "cmdNext");
        for (int k = 0; k < 4 && frameShows(kFloorly, k); ++k) {
            SCOPED_TRACE(testing::Message() << "page " << page << ", frame " << k);
            QLineEdit* wayOfLoad = box(kFloorly, QStringLiteral("Text1(%1)").arg(k));
            ASSERT_EQ(wayOfLoad->text().toStdString(), longer);
            EXPECT_EQ(wayOfLoad->cursorPosition(), 0);
            EXPECT_EQ(wayOfLoad->toolTip().toStdString(), longer);
        }
    }
    const std::string typed = "On the knees, hands wide, and slowly down to the floor and up again";
    type(kFloorly, "Text1(0)", QString::fromStdString(typed));
    EXPECT_EQ(box(kFloorly, "Text1(0)")->toolTip().toStdString(), typed);
    type(kFloorly, "Text1(0)", "Knees");
    EXPECT_EQ(box(kFloorly, "Text1(0)")->toolTip(), "");
}

// The longest count the guided workout stores reads on the home page from
// its start, the whole count the boxes' tip.
TEST_F(FeedbackDay, TheLongestStoredHomeCountReadsFromItsStart)
{
    const std::vector<std::string> names = catalogueNames(true, 1);
    ASSERT_EQ(names.size(), 1u);
    planDay({{names[0], 12, "30"}});
    {
        db::Database d = working();
        db::Recordset list = d.openRecordset("11");
        list.moveFirst();
        list.edit();
        list.setField("Rin1", Variant(int16_t(32767)));
        list.setField("Rin2", Variant(int16_t(32767)));
        list.update();
    }
    load(kFloorly);
    for (const char* name : {"txtRep1In(0)", "txtRep2In(0)"}) {
        QLineEdit* entry = box(kFloorly, QString::fromUtf8(name));
        EXPECT_EQ(entry->text(), QStringLiteral("32767")) << name;
        EXPECT_TRUE(zuv::test::ReadsWhole(*entry)) << name;
    }
}

TEST_F(FeedbackDay, EveryTextOfBothFeedbackScreensCanBeRead)
{
    std::vector<Exercise> day;
    for (const std::string& name : catalogueNames(false, 5))
        day.push_back({name, 82.5, "Pyramid"});
    planDay(day);
    ui::Screen* gym = load(kGym);
    EXPECT_EQ(zuv::test::UnreadableTextsInWindow(*gym, *mainWindow(), kGym), "");
    host_->unload(kGym);

    const std::vector<std::string> floorlyNames = catalogueNames(true, 2);
    planDay({{floorlyNames[0], 12, "30"}, {floorlyNames[1], 12, "10"}});
    ui::Screen* floorly = load(kFloorly);
    EXPECT_EQ(zuv::test::UnreadableTexts(*floorly, kFloorly), "");
}

TEST_F(FeedbackDay, ABookingThatFailsKeepsTheScreenAndBooksNothing)
{
    const std::vector<std::string> names = catalogueNames(false, 1);
    planDay({{names[0], 100, "Straight"}});
    working().execute("CREATE TRIGGER refuse AFTER INSERT ON \"25\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const int historyRows = rows("17");
    load(kGym);
    tick(kGym, "Check2(0)");

    click(kGym, "cmdEnd");
    EXPECT_NE(screen(kGym), nullptr) << "the day is not left unbooked";
    EXPECT_EQ(screen(kNutrition), nullptr);
    EXPECT_TRUE(messages().back().contains(QStringLiteral("disk full")));
    // No cause a retry gets past as things stand: what to mend is said instead.
    EXPECT_TRUE(messages().back().contains(QStringLiteral("Please correct what is named below in 123.mdb")))
        << messages().back().toStdString();
    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_NE(workField(0, "Sin2").toDouble(), 0) << "the entries are kept";

    working().execute("DROP TRIGGER refuse");
    click(kGym, "cmdEnd");
    EXPECT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(rows("17"), historyRows + 1);
}

// A booking that fails as the page closes says what truly becomes of the
// typed results: closed by the program, they stay in the day's work list;
// closed with the main window, the day is dropped and they with it.
struct ClosingCase {
    const char* name;
    bool withTheMainWindow;
    const char* told;
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedBookingAsThePageCloses : public FeedbackDay, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(FailedBookingAsThePageCloses, SaysWhatBecomesOfTheTypedResults)
{
    const ClosingCase& c = GetParam();
    planDay({{catalogueNames(false, 1).front(), 100, "Straight"}});
    working().execute("CREATE TRIGGER refuse AFTER INSERT ON \"25\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    load(kGym);
    tick(kGym, "Check2(0)");
    scripted_.messages.answerYes();

    if (c.withTheMainWindow)
        mainWindow()->close();
    else
        host_->unload(kGym);
    settle();

    EXPECT_EQ(screen(kGym), nullptr);
    const std::vector<QString> shown = messages();
    const auto failure = std::find_if(shown.begin(), shown.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Today's training results could not be recorded"));
    });
    ASSERT_NE(failure, shown.end());
    EXPECT_FALSE(failure->contains(QStringLiteral("kept on this page"))) << failure->toStdString();
    EXPECT_TRUE(failure->contains(QString::fromUtf8(c.told))) << failure->toStdString();
    if (!c.withTheMainWindow) {
        EXPECT_NE(workField(0, "Sin2").toDouble(), 0) << "the typed results are in the work list";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedBookingAsThePageCloses,
    ::testing::Values(ClosingCase{"ByTheProgram", false, "your entries are kept in today's work list"},
                      ClosingCase{"WithTheMainWindow", true,
                                  "what you typed on this page is not kept, nor anything else of today. Please start "
                                  "ZUV again and enter today's results once more."}),
    [](const auto& info) { return std::string(info.param.name); });

// The disk fills up as the day is booked: the cause is said, with the retry
// that succeeds once there is room.
TEST_F(FeedbackDay, ABookingOnAFullDiskOffersTheRetry)
{
    test::installFaultyFileLayer();
    planDay({{catalogueNames(false, 1).front(), 100, "Straight"}});
    const int historyRows = rows("17");
    load(kGym);
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);

    click(kGym, "cmdEnd");
    test::planFault(0, 0, test::Fault::None);
    EXPECT_NE(screen(kGym), nullptr);
    EXPECT_TRUE(messages().back().startsWith(
        QStringLiteral("Today's training results could not be recorded, so nothing of them was recorded; your "
                       "entries are kept on this page. The disk is full: 123.mdb cannot be written. Please make "
                       "room on the disk. Then click [Nutrition] to try again.\n\n")))
        << messages().back().toStdString();
    EXPECT_EQ(rows("17"), historyRows);

    click(kGym, "cmdEnd");
    EXPECT_NE(screen(kNutrition), nullptr);
    EXPECT_EQ(rows("17"), historyRows + 1);
}

// The disk fills up as the handheld's results come in over a typed row:
// the row is stored first, and where it cannot be, nothing of the handheld's
// is taken, the row stays on the page, and the import once there is room
// takes the handheld's results.
TEST_F(FeedbackDay, AnImportOverATypedRowTheFullDiskCannotTakeTakesNothing)
{
    test::installFaultyFileLayer();
    const std::string name = catalogueNames(false, 1).front();
    planDay({{name, 100, "Straight"}});
    storeHandheldRows({{"1", "1", name, "50", " ", " ", "10", " ", " "}});
    load(kGym);
    type(kGym, "txtSet1In(0)", "7");
    type(kGym, "txtRep1In(0)", "12");
    const std::size_t before = messages().size();
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);

    screen(kGym)->findChild<ui::ScreenTimer*>(QStringLiteral("Timer2"))->setEnabled(true);
    ASSERT_TRUE(zuv::test::WaitUntil([&] { return messages().size() > before; }));
    test::planFault(0, 0, test::Fault::None);
    settle();
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().startsWith(
        QStringLiteral("The entries for row 1 could not be stored, so they are kept on this page only. The disk is "
                       "full: 123.mdb cannot be written. Please make room on the disk. Then click [Palm to ZUV] to "
                       "try again.\n\n")))
        << messages().back().toStdString();
    EXPECT_EQ(box(kGym, "txtSet1In(0)")->text(), QStringLiteral("7"));
    EXPECT_EQ(box(kGym, "txtRep1In(0)")->text(), QStringLiteral("12"));
    EXPECT_TRUE(working().tableExists("PalmTemp")) << "nothing of the handheld's was taken";
    EXPECT_EQ(workField(0, "Sin1").toDouble(), 0);

    importHandheldRows(kGym);
    EXPECT_EQ(box(kGym, "txtSet1In(0)")->text(), QStringLiteral("50"));
    EXPECT_EQ(workField(0, "Rin1").toDouble(), 10);
}

// The disk fills up while a typed row waits to be stored. Turning the page
// keeps the row on the page, its ticks included, says so and offers the retry that succeeds
// once there is room; closing the main window drops the day, and every box
// says plainly that the typed row is not kept.
TEST_F(FeedbackDay, ATypedRowTheFullDiskCannotTakeStaysOnThePageAsItTurns)
{
    test::installFaultyFileLayer();
    std::vector<Exercise> day;
    for (const std::string& name : catalogueNames(false, 5))
        day.push_back({name, 100, "Straight"});
    planDay(day);
    load(kGym);
    type(kGym, "txtSet1In(0)", "7");
    type(kGym, "txtRep1In(0)", "12");
    tick(kGym, "Check2(0)");
    const std::size_t before = messages().size();
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);

    click(kGym, "cmdNext");
    test::planFault(0, 0, test::Fault::None);
    EXPECT_TRUE(control<QCheckBox>(kGym, "Check2(0)")->isChecked()) << "the page that stays keeps its ticks";
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().startsWith(
        QStringLiteral("The entries for row 1 could not be stored, so they are kept on this page only. The disk is "
                       "full: 123.mdb cannot be written. Please make room on the disk. Then click [Next page] to try "
                       "again.\n\n")))
        << messages().back().toStdString();
    EXPECT_EQ(control<QPushButton>(kGym, "cmdNext")->text(), QStringLiteral("Next page"));
    EXPECT_EQ(box(kGym, "txtSet1In(0)")->text(), QStringLiteral("7"));
    EXPECT_EQ(box(kGym, "txtRep1In(0)")->text(), QStringLiteral("12"));

    click(kGym, "cmdNext");
    EXPECT_EQ(control<QPushButton>(kGym, "cmdNext")->text(), QStringLiteral("Prev. page"));
    EXPECT_FALSE(control<QCheckBox>(kGym, "Check2(0)")->isChecked());
    EXPECT_EQ(workField(0, "Sin1").toDouble(), 7);
    EXPECT_EQ(workField(0, "Rin1").toDouble(), 12);
}

TEST_F(FeedbackDay, ATypedRowTheFullDiskCannotTakeAsZuvClosesIsToldAsNotKept)
{
    test::installFaultyFileLayer();
    planDay({{catalogueNames(false, 1).front(), 100, "Straight"}});
    load(kGym);
    type(kGym, "txtSet1In(0)", "7");
    type(kGym, "txtRep1In(0)", "12");
    const std::size_t before = messages().size();
    scripted_.messages.answerYes();
    test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);

    mainWindow()->close();
    settle();
    test::planFault(0, 0, test::Fault::None);

    EXPECT_EQ(screen(kGym), nullptr);
    const std::vector<QString> all = messages();
    const std::vector<QString> shown(all.begin() + std::ptrdiff_t(before), all.end());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], trainer::frmParent::kCloseQuestion);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("The entries for row 1 could not be stored, so they are not kept: "
                                                   "ZUV closes without them, and without anything else of today. "
                                                   "Please start ZUV again and enter today's results once more.")))
        << shown[1].toStdString();
    // The working copy could not be made anew either: it is named, and
    // nothing says it holds what could not be stored.
    EXPECT_TRUE(shown[2].contains(QStringLiteral("could not be made anew"))) << shown[2].toStdString();
    EXPECT_TRUE(shown[2].contains(QStringLiteral("None of today's entries is kept"))) << shown[2].toStdString();
    for (const QString& text : shown) {
        EXPECT_FALSE(text.contains(QStringLiteral("still holds"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("kept on this page"))) << text.toStdString();
    }
    EXPECT_NE(workField(0, "Sin1").toDouble(), 7) << "the typed row was never stored";
}

// A work-list row the booking could not book as the user meant it (no
// exercise named, a set method no day has, a planned load no exercise can
// have, from which the page's "as directed" results would be worked out),
// or one the page could not show (its number or its entries), which would
// be booked as not done, is named as the sheet loads, before anything is
// typed into a page that could not be booked; the sheet does not open, and
// nothing of the list is booked or lowered.
struct DamagedWorkRow {
    const char* name;
    bool floorly;
    int exercises;
    int row; // 0 is the first
    const char* field;
    const char* value; // as SQL writes it
    const char* named; // how the message names the row and what it holds
    // The damage stands in temp.mdb too, as where START copied the list
    // from it; otherwise only the working copy holds the row.
    bool lasting = false;
};

// The planned load's one rule, as the guided workout names it too.
constexpr const char* kPlannedLoadRule = ", where a number from 0 to 9999999 belongs.";

void PrintTo(const DamagedWorkRow& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedWorkRows : public FeedbackDay, public ::testing::WithParamInterface<DamagedWorkRow> {};

TEST_P(DamagedWorkRows, AreNamedAsTheSheetLoadsAndNothingIsBooked)
{
    const DamagedWorkRow& c = GetParam();
    std::vector<Exercise> day;
    for (const std::string& name : catalogueNames(c.floorly, c.exercises))
        day.push_back({name, c.floorly ? 12.0f : 100.0f, c.floorly ? "30" : "Straight"});
    planDay(day);
    const Variant sound = workField(c.row, c.field);
    working().execute(std::string("UPDATE \"11\" SET \"") + c.field + "\" = " + c.value +
                      " WHERE \"ID\" = " + std::to_string(c.row + 1));
    if (c.lasting)
        std::filesystem::copy_file(folder_.file("123.mdb"), folder_.file("temp.mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
    const int historyRows = rows("17");
    const Variant growth = exerciseField(day[0].name, "Growth");
    const QString sheet = c.floorly ? kFloorly : kGym;

    std::string refusal;
    try {
        load(sheet);
    } catch (const std::exception& e) {
        refusal = e.what();
    }

    const std::string rule = std::string_view(c.field) == "Weight" ? kPlannedLoadRule : "";
    EXPECT_NE(refusal.find(std::string(c.named) + " in its field \"" + c.field + "\"" + rule), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("temp.mdb"), std::string::npos) << "where it is mended: " << refusal;
    // One way: correct temp.mdb, or start again where only the copy holds it.
    const bool correct = refusal.find("correct it in temp.mdb") != std::string::npos;
    const bool startAgain = refusal.find("The row is today's") != std::string::npos;
    EXPECT_NE(correct, startAgain) << refusal;
    EXPECT_EQ(refusal.find("correction belongs in temp.mdb") != std::string::npos, correct) << refusal;
    EXPECT_EQ(correct, c.lasting) << refusal;
    EXPECT_EQ(screen(sheet), nullptr);
    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(exerciseField(day[0].name, "Growth").toString(), growth.toString()) << "nothing is lowered";

    // Done as the refusal says: corrected in temp.mdb (or left as it was),
    // ZUV started again, and the page opens.
    {
        db::Database persistent = db::Database::open(folder_.file("temp.mdb"));
        db::Recordset list = persistent.openRecordset("11");
        for (list.moveFirst(); c.lasting && !list.eof(); list.moveNext())
            if (list.absolutePosition() == c.row) {
                list.edit();
                list.setField(c.field, sound);
                list.update();
            }
    }
    std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    if (!c.lasting)
        planDay(day); // the day's list, made again
    load(sheet);
    EXPECT_NE(screen(sheet), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWorkRows,
    ::testing::Values(
        DamagedWorkRow{"GymNullSecond", false, 6, 1, "Tname", "NULL", "Row 2 of table \"11\" holds nothing"},
        DamagedWorkRow{"GymEmptyOnPageTwo", false, 6, 5, "Tname", "''", "The last row of table \"11\" holds nothing"},
        DamagedWorkRow{"FloorlyNullFirst", true, 2, 0, "Tname", "NULL", "The first row of table \"11\" holds nothing"},
        DamagedWorkRow{"GymLoadAsText", false, 4, 0, "Weight", "'abc'", "The first row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymLoadBeyondASingle", false, 4, 1, "Weight", "1e308",
                       "Row 2 of table \"11\" holds \"1E+308\""},
        DamagedWorkRow{"GymLoadBeyondAnySingle", false, 4, 0, "Weight", "1e39",
                       "The first row of table \"11\" holds \"1E+39\""},
        DamagedWorkRow{"GymLoadBelowZero", false, 4, 0, "Weight", "-5", "The first row of table \"11\" holds \"-5\""},
        DamagedWorkRow{"GymNoLoad", false, 4, 0, "Weight", "NULL", "The first row of table \"11\" holds nothing"},
        DamagedWorkRow{"FloorlyNoLoad", true, 2, 1, "Weight", "NULL", "The last row of table \"11\" holds nothing"},
        DamagedWorkRow{"GymMethodAsText", false, 4, 0, "Tmethod", "'abc'",
                       "The first row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymMethodAsANumber", false, 4, 0, "Tmethod", "'1.0e+308'",
                       "The first row of table \"11\" holds \"1.0e+308\""},
        DamagedWorkRow{"FloorlyMethodBelowZero", true, 2, 0, "Tmethod", "'-5'",
                       "The first row of table \"11\" holds \"-5\""},
        DamagedWorkRow{"GymNumberAsText", false, 4, 0, "ID", "'abc'", "The first row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymNumberBeyondItsField", false, 6, 5, "ID", "1e308",
                       "The last row of table \"11\" holds \"1E+308\""},
        DamagedWorkRow{"GymFirstWeightAsText", false, 4, 0, "Sin1", "'abc'",
                       "The first row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymSecondWeightBeyondASingle", false, 6, 5, "Sin2", "1e308",
                       "The last row of table \"11\" holds \"1E+308\""},
        DamagedWorkRow{"GymThirdWeightAsText", false, 4, 3, "Sin3", "'abc'",
                       "The last row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymFirstRepetitionsBeyondASingle", false, 4, 0, "Rin1", "1e308",
                       "The first row of table \"11\" holds \"1E+308\""},
        DamagedWorkRow{"GymSecondRepetitionsAsText", false, 4, 3, "Rin2", "'abc'",
                       "The last row of table \"11\" holds \"abc\""},
        DamagedWorkRow{"GymThirdRepetitionsBeyondASingle", false, 4, 0, "Rin3", "1e308",
                       "The first row of table \"11\" holds \"1E+308\""},
        DamagedWorkRow{"FloorlyRepetitionsAsText", true, 2, 1, "Rin1", "'abc'",
                       "The last row of table \"11\" holds \"abc\""},
        // A count the digits-only box would cut as it fills, and store back cut.
        DamagedWorkRow{"GymRepetitionsBetweenTwo", false, 4, 0, "Rin1", "4.5",
                       "The first row of table \"11\" holds \"4.5\"", true},
        DamagedWorkRow{"FloorlyRepetitionsBetweenTwo", true, 2, 1, "Rin2", "4.5",
                       "The last row of table \"11\" holds \"4.5\"", true},
        // A work list name no exercise has: the work list is named, not the
        // catalogue row of its exercise number, whose sound name it would
        // have replaced.
        DamagedWorkRow{"GymNameAsText", false, 4, 0, "Tname", "'abc'", "The first row of table \"11\" holds \"abc\"",
                       true},
        DamagedWorkRow{"GymNameAsAHugeNumber", false, 4, 1, "Tname", "1e308",
                       "Row 2 of table \"11\" holds \"1.0e+308\"", true},
        DamagedWorkRow{"FloorlyNameBelowZero", true, 2, 1, "Tname", "-5", "The last row of table \"11\" holds \"-5\"",
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// A page that could not be shown (here the history its charts are drawn
// from holds a text for a date) has its entries unread: the failure is told
// as the page fills, and [Nutrition] tells it again instead of booking the
// day's rows as not done. Closing the main window stays the way out.
TEST_F(FeedbackDay, APageThatCouldNotBeShownBooksNothing)
{
    const std::vector<std::string> names = catalogueNames(false, 2);
    planDay({{names[0], 100, "Straight"}, {names[1], 100, "Straight"}});
    {
        db::Database d = working();
        db::Recordset history = d.openRecordset("17");
        history.addNew();
        history.setField("ID", Variant(int16_t(1)));
        history.setField("Date", Variant(kDirectionDay - 1));
        history.update();
        d.execute("UPDATE \"17\" SET \"Date\" = 'abc' WHERE \"ID\" = 0");
    }
    const int historyRows = rows("17");
    const Variant growth = exerciseField(names[0], "Growth");
    load(kGym);
    ASSERT_FALSE(messages().empty());
    const QString named = messages().back();
    EXPECT_TRUE(named.contains(QStringLiteral("The first row of table \"17\" holds \"abc\" in its field \"Date\"")))
        << named.toStdString();

    click(kGym, "cmdEnd");
    EXPECT_NE(screen(kGym), nullptr);
    EXPECT_EQ(screen(kNutrition), nullptr);
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("Today's training results cannot be recorded")))
        << messages().back().toStdString();
    EXPECT_TRUE(messages().back().contains(named)) << messages().back().toStdString();
    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(exerciseField(names[0], "Growth").toString(), growth.toString()) << "nothing is lowered";

    // The way out: the main window closes, dropping the day.
    scripted_.messages.answerYes();
    mainWindow()->close();
    settle();
    EXPECT_EQ(screen(kGym), nullptr);
}

TEST_F(FeedbackDay, EnterWalksTheSetsAndOnToTheNextFrame)
{
    const std::vector<std::string> names = catalogueNames(false, 3);
    planDay({{names[0], 100, "Straight"}, {names[1], 100, "Straight"}, {names[2], 100, "Straight"}});
    load(kGym);
    QWidget* window = screen(kGym)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, zuv::test::kEventBoundMs));

    const struct {
        const char* from;
        const char* to;
    } walks[] = {
        {"txtSet1In(1)", "txtRep1In(1)"},
        {"txtRep1In(1)", "txtSet2In(1)"},
        {"txtRep3In(1)", "txtSet1In(2)"},
        {"txtRep3In(2)", "txtRep3In(2)"}, // frame 3 is hidden: the focus stays
    };
    for (const auto& walk : walks) {
        QLineEdit* from = box(kGym, walk.from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(walk.to)) << walk.from;
    }
    // A weight takes one point, and what follows a second is not typed;
    // repetitions take digits only.
    for (const char* name : {"txtSet2In(0)", "txtRep2In(0)"}) {
        box(kGym, name)->clear();
        QTest::keyClicks(box(kGym, name), "1a23.5.-5");
    }
    EXPECT_EQ(box(kGym, "txtSet2In(0)")->text(), QStringLiteral("123.5"));
    EXPECT_EQ(box(kGym, "txtRep2In(0)")->text(), QStringLiteral("12")) << "two digits at most";
}

TEST_F(FeedbackDay, AFeedbackScreenHasNoCloseBoxAndCannotLeaveTheMainWindowEmpty)
{
    for (const QString& feedback : {kGym, kFloorly}) {
        SCOPED_TRACE(feedback.toStdString());
        const bool floorly = feedback == kFloorly;
        planDay({{catalogueNames(floorly, 1)[0], floorly ? 12.0F : 100.0F, floorly ? "30" : "Straight"}});
        load(feedback);
        QMdiSubWindow* window = host_->childWindow(screen(feedback));
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(window->close());
        settle();
        EXPECT_EQ(host_->loadedScreens(), QStringList({"frmParent", feedback}));
        host_->unload(feedback);
        settle();
    }
}

TEST_F(FeedbackDay, TypingIntoTheFirstSetsWeightReplacesItsZero)
{
    const std::vector<std::string> names = catalogueNames(false, 2);
    planDay({{names[0], 100, "Straight"}, {names[1], 100, "Straight"}});
    {
        db::Database d = working();
        d.execute("UPDATE \"11\" SET \"Sin1\" = 0");
        d.execute("UPDATE \"11\" SET \"Sin1\" = 62.5 WHERE \"ID\" = 2");
    }
    load(kGym);
    QWidget* window = screen(kGym)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, zuv::test::kEventBoundMs));

    const struct {
        const char* box;
        Qt::FocusReason reason;
    } zeros[] = {{"txtSet1In(0)", Qt::MouseFocusReason}, {"txtSet1In(0)", Qt::TabFocusReason}};
    for (const auto& c : zeros) {
        QLineEdit* weight = box(kGym, c.box);
        weight->setText(QStringLiteral("0"));
        screen(kGym)->setFocus();
        if (c.reason == Qt::MouseFocusReason)
            QTest::mouseClick(weight, Qt::LeftButton, {}, weight->rect().center());
        else
            weight->setFocus(c.reason);
        settle();
        QTest::keyClicks(weight, "25");
        EXPECT_EQ(weight->text(), QStringLiteral("25")) << c.reason;
    }
    // A weight already typed keeps the caret for a correction.
    QLineEdit* typed = box(kGym, "txtSet1In(1)");
    ASSERT_EQ(typed->text(), QStringLiteral("62.5"));
    QTest::mouseClick(typed, Qt::LeftButton, {}, typed->rect().center());
    settle();
    EXPECT_FALSE(typed->hasSelectedText());
}

TEST_F(FeedbackDay, TheHandheldImportWithoutTheHandheldsFileAsksForAnotherTry)
{
    planDay({{catalogueNames(false, 1)[0], 100, "Straight"}});
    load(kGym);
    screen(kGym)->findChild<ui::ScreenTimer*>(QStringLiteral("Timer2"))->setEnabled(true);
    settle();
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("(2) Please click [Palm to ZUV] again.")));
    EXPECT_NE(screen(kGym), nullptr);
}

} // namespace
} // namespace zuv::workout
