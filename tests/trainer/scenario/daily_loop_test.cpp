// A user's first month, lived through the real screens of the main program:
// the first-run setup with the shipped values, then thirty days in a row,
// each the feedback on yesterday's direction (results typed into the
// feedback sheet, the nutrition feedback, the end screen's commit) and
// today's direction (the intake, the analysis, the sheets, the commit).
// The test drives the screens only through their named controls, answers
// their message boxes from a script and fixes the clock; it reads the
// committed database to see what each day left behind.
#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/system/clock.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_check.h"
#include "tests/support/database_content.h"
#include "tests/support/desktop_language.h"
#include "tests/support/event_wait.h"
#include "tests/support/installation_folder.h"
#include "tests/support/table_rows.h"
#include "tests/trainer/records/recorded_notices.h"
#include "trainer/analysis/analysis.h"
#include "trainer/app/program_screens.h"
#include "trainer/direction/exercise_catalogue.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/end_screen.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/start_screen.h"
#include "trainer/frame/trainer_program.h"
#include "trainer/records/training_prescription.h"
#include "trainer/setup/catalogue_editor.h"
#include "trainer/sheets/gym_sheet.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuv::test {
namespace {

using basic::Date;

const Date kFirstDay = basic::DateSerial(2026, 4, 1);
constexpr int kDays = 30;

// How the user reports one exercise of a training day.
enum class Outcome {
    AsPrescribed, // every set ticked "as directed"
    Above,        // the first set heavier than prescribed, its repetitions as prescribed
    Failed,       // the first set's weight for a single repetition
    Skipped,      // nothing entered
};

struct Day {
    int number;         // 1 = the first day after the setup
    double temperature; // degrees Celsius
    const char* sore;   // the pain caption of a group that hurts today, or empty
    // How yesterday's exercises went, one letter per work-list row in turn
    // (P as prescribed, A above, F failed, S skipped), repeated as needed.
    const char* results;
    bool backAndForth = false; // the feedback sheet is left, reopened and left again
};

// The script of the month: a fever on day 9, sore pecs on day 16, the body
// size whenever it is due (every seventh day).
const Day kMonth[kDays] = {
    {1, 36.5, "", ""},      {2, 36.4, "", "PPPP"},       {3, 36.6, "", "PAFS"},  {4, 36.5, "", "PPAP"},
    {5, 36.5, "", "FFPS"},  {6, 36.4, "", "PSPA", true}, {7, 36.6, "", "PPPP"},  {8, 36.5, "", "APFP"},
    {9, 38.6, "", "PPSP"},  {10, 36.8, "", ""},          {11, 36.5, "", "PPPP"}, {12, 36.5, "", "FAPP"},
    {13, 36.4, "", "PPFS"}, {14, 36.5, "", "PPPA"},      {15, 36.6, "", "SPPP"}, {16, 36.5, "pecs", "PFPP"},
    {17, 36.5, "", "PPPP"}, {18, 36.4, "", "APPF"},      {19, 36.5, "", "PPSP"}, {20, 36.6, "", "PPPP"},
    {21, 36.5, "", "FPAP"}, {22, 36.5, "", "PPPS"},      {23, 36.4, "", "PAPP"}, {24, 36.5, "", "PPFP"},
    {25, 36.5, "", "PPPP"}, {26, 36.6, "", "SAPF"},      {27, 36.5, "", "PPPP"}, {28, 36.4, "", "PPAP"},
    {29, 36.5, "", "PFPS"}, {30, 36.5, "", "PPPP"},
};

Outcome outcomeOf(const char* results, int row)
{
    const std::string letters(results);
    switch (letters.empty() ? 'S' : letters[std::size_t(row) % letters.size()]) {
    case 'P':
        return Outcome::AsPrescribed;
    case 'A':
        return Outcome::Above;
    case 'F':
        return Outcome::Failed;
    default:
        return Outcome::Skipped;
    }
}

// Yes to the questions a user who did everything answers Yes, No to any
// other; every text is kept for the failure messages.
class UserAnswers : public ui::MessageBoxes {
public:
    std::vector<QString> texts;
    std::vector<QString> failures; // the texts of the critical boxes
    // Yes to START's question on a computer date before the last direction's.
    bool goOnWithAWrongClock = false;

protected:
    void showInform(const QString& text, const QString&, ui::BoxIcon icon) override
    {
        texts.push_back(text);
        if (icon == ui::BoxIcon::Critical)
            failures.push_back(text);
    }
    bool showYesNo(const QString& text, const QString&, const ui::HelpTopic&) override
    {
        texts.push_back(text);
        return text.startsWith(QStringLiteral("Have you printed out")) ||
               text.startsWith(QStringLiteral("Have you entered all result")) ||
               text.startsWith(QStringLiteral("There is more than 30% difference")) ||
               text.startsWith(QStringLiteral("Have you done every stretch")) ||
               text.startsWith(QStringLiteral("Have you finished weight-training")) ||
               (goOnWithAWrongClock && text.startsWith(QStringLiteral("The computer's date is")));
    }
};

// One exercise of the work list as the committed database holds it.
struct WorkRow {
    std::string name;
    std::string method;
    std::string targetPart;
    double plan = 0;   // Weight: the day's expected maximum
    double result = 0; // MaxWResult
};

struct CatalogueEntry {
    double maxW = 0;
    double growth = 0;
    double notice = 0;
};

class DailyLoop : public ::testing::Test {
protected:
    DailyLoop()
    {
        qputenv("ZUV_WORK_DIR", QByteArray::fromStdString((folder_.path() / "work").string()));
        trainer::RegisterProgramScreens(registry_);
        // A month of analyses runs at full speed: the log is not paced for a reader.
        registry_.add(QStringLiteral("analysis"), ui::Placement::InFrame, [](trainer::RunState& run) {
            return std::make_unique<analysis::analysis>(run, std::make_unique<direction::NoLogPacing>());
        });
    }
    ~DailyLoop() override { endRun(); }

    // --- one run of the program ---------------------------------------

    void startRun(Date today, bool pressStart = true)
    {
        endRun();
        today_.emplace(today);
        scripted_ = std::make_unique<ui::ScriptedServices>();
        answers_.texts.clear();
        program_ = std::make_unique<trainer::TrainerProgram>(
            ui::Services{answers_, scripted_->starter, scripted_->end, scripted_->sound, scripted_->printer}, registry_,
            trainer::RunState(folder_.path()));
        program_->start();
        settle();
        if (pressStart)
            click(QString::fromUtf8(trainer::kStartScreenName), "cmdStart");
    }
    void endRun()
    {
        program_.reset();
        settle();
        scripted_.reset();
        today_.reset();
    }
    static void settle()
    {
        // Page fills and imports run from one-shot timers of a millisecond.
        for (int i = 0; i < 3; ++i) {
            zuv::test::WaitPastTimersDueWithin(2);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The screen the user looks at: the last one loaded besides the main window.
    ui::Screen* current() const
    {
        const QStringList loaded = program_->host().loadedScreens();
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
            if (*it != QString::fromUtf8(trainer::kMainWindowName))
                return program_->host().screen(*it);
        }
        throw std::logic_error("No screen is up");
    }
    std::string currentName() const { return current()->screenName().toStdString(); }
    std::string seen() const
    {
        std::string all;
        for (const QString& t : answers_.texts)
            all += "\n  [" + t.toStdString() + "]";
        return "messages of this run:" + all;
    }
    template <class T>
    T* control(const char* name, int index = -1) const
    {
        return index < 0 ? current()->control<T>(QString::fromUtf8(name))
                         : current()->control<T>(QString::fromUtf8(name), index);
    }
    void click(const QString& screen, const char* button)
    {
        press(program_->host().screen(screen)->control<QAbstractButton>(QString::fromUtf8(button)));
    }
    void click(const char* button, int index = -1)
    {
        QAbstractButton* b = control<QAbstractButton>(button, index);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << currentName() << " " << button << " cannot be pressed";
        press(b);
    }
    // As the user's mouse does it, through the application's events: a check
    // box or an option button on its mark, any other button in its middle.
    void press(QAbstractButton* b)
    {
        const bool marked = qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr;
        QTest::mouseClick(b, Qt::LeftButton, {}, marked ? QPoint(6, b->height() / 2) : QPoint());
        settle();
        if (stopAtFailure_ && !answers_.failures.empty())
            throw DayStopped{};
    }
    void type(const char* box, const QString& text, int index = -1) { control<QLineEdit>(box, index)->setText(text); }
    QString caption(const char* label, int index) const { return control<QLabel>(label, index)->text(); }
    void expectScreen(const char* name) const { ASSERT_EQ(currentName(), name) << seen(); }

    // The end screen's OK: the day is copied back and the launcher starts.
    void commitDay()
    {
        expectScreen(trainer::kEndScreenName);
        click("Command1");
        ASSERT_TRUE(scripted_->end.ended()) << seen();
        ASSERT_FALSE(scripted_->starter.starts().empty());
        EXPECT_EQ(scripted_->starter.starts().back().fileName, std::string(trainer::kLauncherProgram));
        endRun();
        EXPECT_EQ(IntegrityCheck(folder_.file("temp.mdb")), "ok");
    }

    // --- the routes of a day ------------------------------------------

    void firstRunSetup()
    {
        startRun(kFirstDay);
        expectScreen("RegistName");
        type("txtBench", QStringLiteral("60"));
        type("txtSquat", QStringLiteral("80"));
        click("cmdNext");
        for (const char* step :
             {"frmAUTO", "frmTMethod", "frmEditExercise", "frmSetRecovery", "FrmSSports", "frmOption", "frmSetNutri"}) {
            expectScreen(step);
            if (std::string_view(step) == "frmTMethod")
                click("Command1"); // the set methods' way on is a passing check
            click("cmdNext");
        }
        expectScreen("frmLaunWizard2");
        for (int meal = 0;; ++meal) {
            QComboBox* list = nullptr;
            try {
                list = control<QComboBox>("Combo1", meal);
            } catch (const std::logic_error&) {
                break;
            }
            if (!list->isVisible())
                break;
            list->setCurrentIndex(0);
            emit list->activated(0);
        }
        click("Option2", 2);
        click("cmdNext");
        ASSERT_TRUE(scripted_->end.ended()) << seen();
        endRun();
    }

    // The setup and the first day's direction, from which a test's days go on.
    void firstDirectionDay()
    {
        firstRunSetup();
        if (!HasFatalFailure())
            makeDirection(kMonth[0]);
    }

    // Yesterday's results, typed into the feedback sheet, and the nutrition
    // feedback; committed at the end screen.
    void giveFeedback(const Day& day, bool yesterdayTrained, std::optional<Date> on = std::nullopt)
    {
        startRun(on.value_or(dateOf(day)));
        if (yesterdayTrained && atHome_) {
            expectScreen("frmPrint2Floorly");
            if (homeResults_) {
                homeResults_();
            } else {
                // Set 1 as prescribed, set 2 a little short: a "30" or "10"
                // row counts a share of set 2, a marked row set 1 alone.
                const int rows = std::min(int(workList().size()), 4);
                for (int k = 0; k < rows; ++k) {
                    type("txtRep1In", caption("lblReps", k), k);
                    type("txtRep2In", QString::number(std::max(caption("lblReps2", k).toInt() - 1, 0)), k);
                }
            }
            if (feedbackPageShown_)
                feedbackPageShown_();
            click("cmdEnd");
        } else if (yesterdayTrained) {
            expectScreen("frmPrint2");
            if (feedbackPageShown_)
                feedbackPageShown_();
            enterResults(day.results);
            click("cmdEnd");
            if (day.backAndForth) {
                expectScreen("frmPrint4");
                click("cmdBack");
                expectScreen("frmPrint2");
                click("cmdEnd");
            }
        }
        expectScreen("frmPrint4");
        // The user ate as directed.
        for (int meal = 0; meal < 8; ++meal) {
            type("txtP", caption("lblProtein", meal), meal);
            type("txtC", caption("lblCarbo", meal), meal);
            type("txtF", caption("lblFat", meal), meal);
        }
        click("cmdEnd");
        commitDay();
    }

    void enterResults(const char* results)
    {
        const int rows = int(workList().size());
        for (int page = 0; page * 4 < rows && page < 2; ++page) {
            if (page == 1)
                click("cmdNext");
            for (int k = 0; k < 4 && page * 4 + k < rows; ++k)
                enterResult(k, outcomeOf(results, page * 4 + k));
        }
    }

    void enterResult(int k, Outcome outcome)
    {
        switch (outcome) {
        case Outcome::AsPrescribed:
            for (const char* check : {"Check1", "Check2", "Check3"})
                click(check, k);
            break;
        case Outcome::Above:
            type("txtSet1In", QString::number(caption("lblWeight", k).toDouble() * 1.1 + 1, 'f', 1), k);
            type("txtRep1In", caption("lblReps", k), k);
            break;
        case Outcome::Failed:
            type("txtSet1In", caption("lblWeight", k), k);
            type("txtRep1In", QStringLiteral("1"), k);
            break;
        case Outcome::Skipped:
            break;
        }
    }

    // Today's intake, the analysis and the sheets; committed at the end screen.
    void makeDirection(const Day& day, std::optional<Date> on = std::nullopt)
    {
        startRun(on.value_or(dateOf(day)));
        expectScreen("GetMedicalData");
        type("txtPTemp", QString::number(day.temperature, 'f', 1));
        type("txtPulse", QStringLiteral("62"));
        click("cmdNext");

        expectScreen("GetObjectiveData");
        weightChartNote_ = control<ui::Chart>("MSChart1")->note().toStdString();
        type("txtWeight", QString::number(72.0 - day.number * 0.05, 'f', 2));
        type("txtFat", QStringLiteral("82"));
        click("cmdNext");

        bodySizeTaken_ = currentName() == "GetObjectiveData2";
        if (bodySizeTaken_) {
            for (const char* box : {"txtChest", "txtArm", "txtThigh", "txtFat"})
                type(box, QStringLiteral("40"));
            click("cmdNext");
        }

        expectScreen("GetSubjectiveData");
        if (*day.sore != '\0') {
            QTest::mouseClick(painLabel(day.sore), Qt::LeftButton);
            click("o1"); // pain without movement
        }
        click("cmdNext");

        expectScreen("analysis");
        if (atHome_)
            click("oOMode", 1); // "Train at home (without equipment)"
        click("cmdNext");
        if (currentName() == "frmPrintFloorly") {
            trainedToday_ = true;
            click("cmdEnd");
        } else if (currentName() == "frmPrint") {
            trainedToday_ = true;
            if (sheetShown_)
                sheetShown_();
            sheetChartNotes_.clear();
            for (int row = 0; row < 4; ++row) {
                const auto* chart = control<ui::Chart>("MSChart1", row);
                if (!chart->isHidden())
                    sheetChartNotes_.push_back(chart->note().toStdString());
            }
            click("cmdEnd");
        } else {
            trainedToday_ = false;
        }
        expectScreen("frmPrint3");
        click("cmdEnd");
        commitDay();
    }

    // The training-only run the launcher starts ("GoTR" in the settings
    // row) through the day's workout, from the warm-up to the cool-down; on
    // a day without training it says so and ends. The launcher's menu then
    // clears the route word.
    void workout(Date on)
    {
        setRouteWord("GoTR");
        startRun(on, false);
        if (scripted_->end.ended()) {
            ASSERT_FALSE(trainedToday_) << seen();
        } else {
            expectScreen("frmRStretch");
            click("cmdNext");
            for (int exercise = 0;
                 exercise < 20 && (currentName() == "ShowWorkout3" || currentName() == "ShowWorkoutFloorly");
                 ++exercise) {
                if (exerciseShown_)
                    exerciseShown_();
                click("cmdNext");
            }
            expectScreen("frmRStretch2");
            click("cmdNext");
            ASSERT_TRUE(scripted_->end.ended()) << seen();
            EXPECT_EQ(scripted_->starter.starts().back().fileName, std::string(trainer::kLauncherProgram));
        }
        endRun();
        setRouteWord("");
    }
    void setRouteWord(const char* word)
    {
        db::Database db = master();
        db::Recordset rs = db.openRecordset("27");
        rs.moveFirst();
        rs.edit();
        rs.setField("Data", word);
        rs.update();
    }

    QLabel* painLabel(const char* caption) const
    {
        for (int i = 0; i <= 19; ++i) {
            try {
                QLabel* label = control<QLabel>("Label2", i);
                if (label->text() == QString::fromUtf8(caption))
                    return label;
            } catch (const std::logic_error&) {}
        }
        throw std::logic_error(std::string("No pain label reads ") + caption);
    }

    // --- what the committed database holds ----------------------------

    db::Database master() { return db::Database::open(folder_.file("temp.mdb")); }
    // The unit every weight is entered and shown in ("kg" or "lb"), as the
    // launcher's first use stores it.
    void setWeightUnit(const std::string& unit)
    {
        db::Database db = master();
        db::Recordset settings = db.openRecordset("27");
        settings.moveFirst();
        settings.edit();
        settings.setField("WMeasure", unit);
        settings.update();
    }
    int rows(const char* table)
    {
        db::Database db = master();
        return int(db.openRecordset(table).recordCount());
    }
    basic::Variant last(const char* table, const char* field)
    {
        db::Database db = master();
        db::Recordset rs = db.openRecordset(table);
        rs.moveLast();
        return rs.field(field);
    }
    std::vector<WorkRow> workList()
    {
        std::vector<WorkRow> list;
        db::Database db = db::Database::open(folder_.file(program_ ? "123.mdb" : "temp.mdb"));
        for (db::Recordset rs = db.openRecordset("11"); !rs.eof(); rs.moveNext()) {
            WorkRow row;
            row.name = rs.field("Tname").toString();
            if (row.name == "NoTrain")
                continue;
            row.method = rs.field("Tmethod").toString();
            row.targetPart = rs.field("TargetPart").toString();
            row.plan = rs.field("Weight").isNull() ? 0 : rs.field("Weight").toDouble();
            row.result = rs.field("MaxWResult").isNull() ? 0 : rs.field("MaxWResult").toDouble();
            list.push_back(row);
        }
        return list;
    }
    std::map<std::string, CatalogueEntry> catalogue()
    {
        std::map<std::string, CatalogueEntry> entries;
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("15"); !rs.eof(); rs.moveNext()) {
            auto number = [&rs](const char* field) {
                const basic::Variant v = rs.field(field);
                return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
            };
            entries.emplace(rs.field("Tname").toString(),
                            CatalogueEntry{number("MaxW"), number("Growth"), number("Notice")});
        }
        return entries;
    }
    // Groups whose recovery code keeps their exercises out of the day.
    std::vector<std::string> unrecoveredGroups()
    {
        std::vector<std::string> groups;
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("22"); !rs.eof(); rs.moveNext()) {
            const basic::Variant code = rs.field("RecoveryRate");
            if (!code.isNull() && !code.isEmpty() && code.toDouble() > 2)
                groups.push_back(rs.field("Mname").toString());
        }
        return groups;
    }
    // The groups exercise `name` loads (any part value other than 0).
    std::set<std::string> groupsLoadedBy(const std::string& name)
    {
        std::set<std::string> groups;
        db::Database db = master();
        db::Recordset rs = db.openRecordset("15");
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.field("Tname").toString() != name)
                continue;
            for (int part = 1; part <= direction::kMusclePartCount; ++part) {
                if (part == direction::kPectoralListOnlyPart)
                    continue;
                const basic::Variant v = rs.field("m" + std::to_string(part));
                if (!v.isNull() && !v.isEmpty() && v.toDouble() != 0)
                    groups.emplace(direction::fieldWord(*direction::groupOfPart(part)));
            }
            break;
        }
        return groups;
    }
    std::string historyCell(const std::string& exercise)
    {
        db::Database db = master();
        db::Recordset rs = db.openRecordset("17");
        rs.moveLast();
        return rs.field(exercise).toString();
    }

    static Date dateOf(const Day& day) { return kFirstDay + day.number - 1; }

    InstallationFolder folder_;
    trainer::ScreenRegistry registry_;
    UserAnswers answers_;
    std::unique_ptr<ui::ScriptedServices> scripted_;
    std::unique_ptr<trainer::TrainerProgram> program_;
    std::optional<sys::FixedToday> today_;
    bool atHome_ = false; // the analysis ticks "Train at home (without equipment)"
    bool bodySizeTaken_ = false;
    bool trainedToday_ = false;
    std::string weightChartNote_;              // the note under the weight-and-waist chart
    std::vector<std::string> sheetChartNotes_; // the notes under the gym sheet's drawn history charts
    // Called on the way through a day: the gym sheet and the feedback page
    // as they come up, each exercise of the guided workout as it is shown.
    std::function<void()> sheetShown_;
    std::function<void()> feedbackPageShown_;
    std::function<void()> exerciseShown_;
    // The home results entered on the feedback page, in place of the usual.
    std::function<void()> homeResults_;
    // Set, the day's drive stops at the first critical box (DayStopped).
    bool stopAtFailure_ = false;
    struct DayStopped {};
};

TEST_F(DailyLoop, AMonthOfDirectionsAndFeedbackThroughTheScreens)
{
    firstRunSetup();
    if (HasFatalFailure())
        return;

    std::vector<WorkRow> yesterday; // the last committed direction's work list
    bool yesterdayTrained = false;
    std::map<std::string, double> asPrescribedMaxW; // exercise -> MaxW right after a day done as prescribed
    int raisesSeen = 0, failuresSeen = 0, abovesSeen = 0, skipsSeen = 0;
    std::string asPrescribedMisses;                  // days done as prescribed that were booked as a miss
    std::map<std::string, std::set<int>> daysOfPart; // target part -> days it was trained

    for (const Day& day : kMonth) {
        SCOPED_TRACE("day " + std::to_string(day.number));

        if (day.number > 1) {
            const std::map<std::string, CatalogueEntry> before = catalogue();
            const int rows17 = rows("17"), rows25 = rows("25");
            giveFeedback(day, yesterdayTrained);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(last("19", "Date").toDate(), dateOf(day) - 1);
            EXPECT_EQ(last("19", "Npercent").toDouble(), 1);
            EXPECT_EQ(rows("17"), rows17 + (yesterdayTrained ? 1 : 0)) << "one history row per training day";
            EXPECT_EQ(rows("25"), rows25 + (yesterdayTrained ? 1 : 0)) << "one muscle-hit row per training day";
            if (yesterdayTrained) {
                EXPECT_EQ(last("17", "Date").toDate(), dateOf(day) - 1);
                EXPECT_EQ(last("25", "Date").toDate(), dateOf(day) - 1);
            }

            const std::map<std::string, CatalogueEntry> after = catalogue();
            const std::vector<WorkRow> booked = workList();
            ASSERT_EQ(booked.size(), yesterday.size());
            for (std::size_t i = 0; i < booked.size(); ++i) {
                const WorkRow& row = booked[i];
                SCOPED_TRACE(row.name);
                const CatalogueEntry& was = before.at(row.name);
                const CatalogueEntry& now = after.at(row.name);
                // Rows after the eighth are on no page: the user cannot report them.
                const Outcome outcome = i < 8 ? outcomeOf(day.results, int(i)) : Outcome::Skipped;
                switch (outcome) {
                case Outcome::AsPrescribed:
                    // The expected maximum, as the result label keeps it: cut to one decimal.
                    EXPECT_LE(row.result, row.plan);
                    EXPECT_GT(row.result, row.plan - 0.1);
                    if (now.growth != 100 || now.notice != was.notice) {
                        asPrescribedMisses += " " + row.name + " (day " + std::to_string(day.number - 1) + ", plan " +
                                              std::to_string(row.plan) + ");";
                    }
                    // Done as prescribed, the working weight stays.
                    EXPECT_FLOAT_EQ(float(now.maxW), float(was.maxW));
                    if (now.growth == 100)
                        asPrescribedMaxW[row.name] = now.maxW;
                    break;
                case Outcome::Above:
                    EXPECT_GT(row.result, row.plan);
                    EXPECT_EQ(now.growth, 100);
                    EXPECT_FLOAT_EQ(float(now.maxW), float(row.result));
                    ++abovesSeen;
                    break;
                case Outcome::Failed:
                    EXPECT_LT(row.result, row.plan * 0.995);
                    EXPECT_LT(now.growth, 100);
                    EXPECT_FLOAT_EQ(float(now.maxW), float(row.result)) << "the working weight falls back";
                    EXPECT_LT(now.maxW, was.maxW);
                    EXPECT_EQ(now.notice, was.notice + 1) << "one miss, however often the sheet was left";
                    asPrescribedMaxW.erase(row.name);
                    ++failuresSeen;
                    break;
                case Outcome::Skipped:
                    EXPECT_EQ(row.result, 0);
                    EXPECT_EQ(historyCell(row.name), "0");
                    EXPECT_EQ(now.growth, 99);
                    EXPECT_EQ(now.maxW, was.maxW);
                    asPrescribedMaxW.erase(row.name);
                    ++skipsSeen;
                    break;
                }
            }
        }

        const int rows17 = rows("17"), rows25 = rows("25");
        makeDirection(day);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(last("16", "Date").toDate(), dateOf(day));
        EXPECT_EQ(last("3", "Date").toDate(), dateOf(day));
        EXPECT_EQ(bodySizeTaken_, (day.number - 1) % 7 == 0) << "the body size is asked for weekly";

        const std::vector<WorkRow> today = workList();
        EXPECT_EQ(trainedToday_, !today.empty());
        if (day.temperature >= 38) {
            EXPECT_FALSE(trainedToday_) << "a fever day is a day without training";
        }
        EXPECT_EQ(rows("17"), rows17 + (trainedToday_ ? 0 : 1)) << "a day without training has its history row";
        EXPECT_EQ(rows("25"), rows25);

        const std::vector<std::string> unrecovered = unrecoveredGroups();
        if (*day.sore != '\0') {
            EXPECT_NE(std::find(unrecovered.begin(), unrecovered.end(), "Pecs"), unrecovered.end())
                << "sore pecs are not recovered";
        }
        const std::map<std::string, CatalogueEntry> now = catalogue();
        for (const WorkRow& row : today) {
            SCOPED_TRACE(row.name);
            const std::set<std::string> loaded = groupsLoadedBy(row.name);
            for (const std::string& group : unrecovered)
                EXPECT_EQ(loaded.count(group), 0u) << group << " is recovering yet prescribed";
            daysOfPart[row.targetPart].insert(day.number);
            const auto done = asPrescribedMaxW.find(row.name);
            if (done != asPrescribedMaxW.end()) {
                EXPECT_GT(now.at(row.name).maxW, done->second) << "the load rises after a day done as prescribed";
                ++raisesSeen;
                asPrescribedMaxW.erase(done);
            }
        }

        yesterday = today;
        yesterdayTrained = trainedToday_;
    }

    // The month covered every kind of result.
    EXPECT_GT(raisesSeen, 0);
    EXPECT_GT(abovesSeen, 0);
    EXPECT_GT(failuresSeen, 0);
    EXPECT_GT(skipsSeen, 0);
    // No muscle part trained in the first ten days is left out for good:
    // each is trained again in the month's last two weeks.
    for (const auto& [part, days] : daysOfPart) {
        if (*days.begin() <= 10) {
            EXPECT_GT(*days.rbegin(), kDays - 14) << part << " was last trained on day " << *days.rbegin();
        }
    }
    // A day done as prescribed is no miss: its progress is 100 and its miss
    // count stays.
    EXPECT_EQ(asPrescribedMisses, "") << "days done as prescribed but booked as a miss";
    // The catalogue the month raised and booked opens in the exercise
    // editor, every load as stored.
    db::Database db = master();
    std::vector<setup::EditedExercise> edited;
    ASSERT_NO_THROW(edited = setup::ReadEditableExercises(db));
    const std::map<std::string, CatalogueEntry> booked = catalogue();
    for (const setup::EditedExercise& e : edited)
        EXPECT_EQ(e.maxW, booked.at(e.name).maxW) << e.name;
}

// The sets of a day's work list: per exercise the three weights and the
// three repetition counts, as a table holds them or a screen shows them.
using DaySets = std::vector<std::vector<float>>;

// One day's sets on every screen that shows them, in kilograms ("g") and in
// pounds ("ounce" in the settings row): the gym sheet as shown and printed,
// its copy for the handheld, the guided workout, the next day's feedback
// page, and the re-printed sheet, whose weights are the sheet's uncut.
class SameSetsOnEveryScreen : public DailyLoop, public ::testing::WithParamInterface<const char*> {
protected:
    static DaySets setsIn(db::Database db, const char* table)
    {
        DaySets sets;
        for (db::Recordset rs = db.openRecordset(table); !rs.eof(); rs.moveNext()) {
            if (rs.field(table == std::string("111") ? "TName" : "Tname").toString() == "NoTrain")
                continue;
            std::vector<float> row;
            for (const char* field : {"S1", "S2", "S3", "R1", "R2", "R3"})
                row.push_back(float(rs.field(field).toDouble()));
            sets.push_back(row);
        }
        return sets;
    }
    // What the labels of the first page of a sheet show, rows 1 to 4.
    DaySets shownOnPage(const char* weights, const char* reps, int rows, const std::array<std::string, 3>& suffix,
                        bool sheetIndexes)
    {
        DaySets sets;
        for (int k = 0; k < std::min(rows, 4); ++k) {
            std::vector<float> row(6);
            for (int j = 0; j < 3; ++j) {
                // The sheet numbers its set labels across the frames.
                const int index = sheetIndexes ? (j == 2 ? 8 + k : 2 * k + j) : k;
                row[std::size_t(j)] = caption((weights + suffix[std::size_t(j)]).c_str(), index).toFloat();
                row[std::size_t(3 + j)] = caption((reps + suffix[std::size_t(j)]).c_str(), index).toFloat();
            }
            sets.push_back(row);
        }
        return sets;
    }
    static DaySets firstPage(DaySets sets)
    {
        if (sets.size() > 4)
            sets.resize(4);
        return sets;
    }
    // The re-print's prescription over a copy of the committed database.
    DaySets reprinted()
    {
        const std::filesystem::path copy = folder_.file("reprint.mdb");
        std::filesystem::copy_file(folder_.file("temp.mdb"), copy, std::filesystem::copy_options::overwrite_existing);
        db::Database db = db::Database::open(copy);
        training::test::RecordedNotices notices;
        sheets::PrescribeGymSheet(db, notices, training::WeightCut::None);
        EXPECT_TRUE(notices.notPrescribed.empty());
        return setsIn(db::Database::open(copy), "11");
    }
    std::vector<float> expectedMaxima()
    {
        std::vector<float> maxima;
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("11"); !rs.eof(); rs.moveNext())
            maxima.push_back(float(rs.field("Weight").toDouble()));
        return maxima;
    }
};

TEST_P(SameSetsOnEveryScreen, ThreeDaysOfSetsAgreeOnTheSheetTheWorkoutTheFeedbackAndTheReprint)
{
    setWeightUnit(GetParam());
    firstRunSetup();
    if (HasFatalFailure())
        return;

    const std::array<std::string, 3> noSuffix = {"", "", ""};
    DaySets sheet;
    DaySets sheetShown;
    DaySets guidedShown;
    DaySets feedbackShown;
    sheetShown_ = [&] { sheetShown = shownOnPage("lblWeight", "lblReps", int(workList().size()), noSuffix, true); };
    exerciseShown_ = [&] {
        std::vector<float> row;
        for (const char* label : {"lblSet1Out", "lblSet2Out", "lblSet3Out", "lblRep1Out", "lblRep2Out", "lblRep3Out"})
            row.push_back(caption(label, -1).toFloat());
        guidedShown.push_back(row);
    };
    feedbackPageShown_ = [&] {
        feedbackShown = shownOnPage("lblWeight", "lblReps", int(workList().size()), {"", "2", "3"}, false);
        EXPECT_EQ(setsIn(db::Database::open(folder_.file("123.mdb")), "11"), sheet) << "the feedback page";
    };

    int trainingDays = 0;
    int exercisesCompared = 0;
    bool yesterdayTrained = false;
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << GetParam() << ", day " << d + 1);
        if (d > 0) {
            feedbackShown.clear();
            giveFeedback(kMonth[std::size_t(d)], yesterdayTrained);
            if (HasFatalFailure())
                return;
            if (yesterdayTrained) {
                EXPECT_EQ(feedbackShown, firstPage(sheet)) << "the feedback page's labels";
            }
        }
        if (d == 3)
            break;
        sheetShown.clear();
        makeDirection(kMonth[std::size_t(d)]);
        if (HasFatalFailure())
            return;
        yesterdayTrained = trainedToday_;
        if (!trainedToday_)
            continue;
        ++trainingDays;
        sheet = setsIn(master(), "11");
        EXPECT_EQ(sheetShown, firstPage(sheet)) << "the sheet's labels";
        EXPECT_EQ(setsIn(master(), "111"), sheet) << "the handheld's copy";
        const DaySets reprint = reprinted();
        ASSERT_EQ(reprint.size(), sheet.size());
        for (std::size_t row = 0; row < sheet.size(); ++row)
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_EQ(i < 3 ? float(std::trunc(double(reprint[row][i]) * 10) / 10) : reprint[row][i], sheet[row][i])
                    << "the re-print, exercise " << row + 1 << ", value " << i + 1;

        const std::vector<float> maxima = expectedMaxima();
        guidedShown.clear();
        workout(dateOf(kMonth[std::size_t(d)]));
        if (HasFatalFailure())
            return;
        EXPECT_EQ(setsIn(master(), "11"), sheet) << "the guided workout";
        EXPECT_EQ(guidedShown, sheet) << "the guided workout's labels";
        EXPECT_EQ(expectedMaxima(), maxima) << "the expected maxima after the workout";
        // No set above the expected maximum, in the row's unit.
        db::Database db = master();
        db::Recordset rs = db.openRecordset("11");
        for (std::size_t row = 0; row < sheet.size(); ++row, rs.moveNext()) {
            const float maximum =
                training::kilogramsInRowUnit(rs.field("Weight").toDouble(), rs.field("MeasureW").toString());
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_LE(sheet[row][i], maximum) << "exercise " << row + 1;
            EXPECT_EQ(rs.field("MeasureW").toString(), std::string(GetParam()) == "g" ? "kg(kilogram)" : "lb(pound)");
        }
        exercisesCompared += int(sheet.size());
    }
    EXPECT_GE(trainingDays, 2);
    EXPECT_GE(exercisesCompared, 8);
}

INSTANTIATE_TEST_SUITE_P(Units, SameSetsOnEveryScreen, ::testing::Values("g", "ounce"),
                         [](const ::testing::TestParamInfo<const char*>& unit) {
                             return std::string(unit.param) == "g" ? "Kilograms" : "Pounds";
                         });

// A value another program damaged, met by a screen on the way through a
// day: the user is told in a critical box that names its table and field,
// and stays on the screen that read it (or on the one before, when the next
// screen's load read it), or the program ends as after any such message; it
// never aborts.
struct DamagedRead {
    const char* name;
    Damage damage;
    const char* table;
    const char* field;
    const char* screen; // the screen the user is at when told; "(ended)" when the program ends after it
};

void PrintTo(const DamagedRead& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDay : public DailyLoop, public ::testing::WithParamInterface<DamagedRead> {};

TEST_P(DamagedDay, IsNamedWhereItIsReadAndTheProgramGoesOn)
{
    const DamagedRead& c = GetParam();
    firstDirectionDay();
    if (HasFatalFailure())
        return;
    DamageFile(folder_.file("temp.mdb"), DamageCase{c.name, c.damage, c.table, c.field});

    stopAtFailure_ = true;
    std::string where = "(none)";
    try {
        giveFeedback(kMonth[1], trainedToday_);
        makeDirection(kMonth[1]);
    } catch (const DayStopped&) {
        where = scripted_->end.ended() ? "(ended)" : currentName();
    }
    ASSERT_FALSE(answers_.failures.empty()) << seen();
    for (const QString& failure : answers_.failures) {
        const std::string message = failure.toStdString();
        EXPECT_TRUE(Names(message, c.table)) << message;
        EXPECT_TRUE(Names(message, c.field)) << message;
    }
    EXPECT_EQ(where, c.screen) << seen();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDay,
    ::testing::Values(DamagedRead{"WorkListWeight", Damage::TextInNumber, "11", "Weight", "(ended)"},
                      DamagedRead{"WorkListName", Damage::NullInSecondRow, "11", "Tname", "(ended)"},
                      DamagedRead{"CatalogueMaxW", Damage::TextInNumber, "15", "MaxW", "frmPrint2"},
                      DamagedRead{"HistoryDate", Damage::TextDate, "17", "Date", "frmPrint2"},
                      DamagedRead{"NutritionP1", Damage::TextInNumber, "18", "P1", "frmPrint2"},
                      DamagedRead{"ConditionTemp", Damage::TextInNumber, "3", "Temp", "(ended)"},
                      DamagedRead{"ConditionWeight", Damage::TextInNumber, "3", "Weight", "GetMedicalData"},
                      DamagedRead{"BodySizeDate", Damage::TextDate, "33", "Date", "GetObjectiveData"},
                      DamagedRead{"PainDate", Damage::TextDate, "26", "Date", "GetObjectiveData"},
                      DamagedRead{"DirectionLogDate", Damage::TextDate, "16", "Date", "frmPrint2"},
                      DamagedRead{"RecoveryNeck", Damage::TextInNumber, "21", "Neck", "analysis"},
                      DamagedRead{"MethodWeights", Damage::TextInNumber, "md", "StWt", "(ended)"},
                      DamagedRead{"BoundMiniC", Damage::TextInNumber, "bound", "MiniC", "analysis"},
                      DamagedRead{"SettingsFatRatio", Damage::TextInNumber, "27", "FatRatio", "(ended)"},
                      // Numbers no stored value can be: each is named by its
                      // own field, never taken into a verdict or a set.
                      DamagedRead{"ConditionPulseHuge", Damage::HugeNumber, "3", "Pulse", "(ended)"},
                      DamagedRead{"ConditionTempHuge", Damage::HugeNumber, "3", "Temp", "(ended)"},
                      DamagedRead{"ConditionPulseMinusFive", Damage::MinusFive, "3", "Pulse", "(ended)"},
                      DamagedRead{"MethodPyramidRestHuge", Damage::HugeNumber, "md", "PyRest1", "(ended)"},
                      DamagedRead{"MethodPyramidLoadHuge", Damage::HugeNumber, "md", "PyWt1", "(ended)"},
                      DamagedRead{"WorkListWeightHuge", Damage::HugeNumber, "11", "Weight", "(ended)"},
                      DamagedRead{"RepetitionsMinusFive", Damage::MinusFive, "14", "R", "(ended)"},
                      DamagedRead{"WorkListMethodNull", Damage::NullValue, "11", "Tmethod", "(ended)"},
                      // A result the feedback page could not show would
                      // be booked as not done: named as the page loads.
                      DamagedRead{"WorkListResultHuge", Damage::HugeNumber, "11", "MaxWResult", "(ended)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A computer's clock set wrong for a day. After a first direction day, two
// whole days are run, each its morning direction, the workout and the
// evening booking of its results: the first on the date `first`, the second
// on `second`, before it; then the next morning's direction on `next`.
// Every such date is the user's history, not damage: each day runs to its
// end without a critical box, no row of an earlier day is changed or lost,
// and the days since a group was trained count each day from the real days
// around it, never -1 or fewer for a group trained.
struct ClockShift {
    const char* name;
    int first; // the days run, counted from the first direction day (0)
    int second;
    int next;
    bool bodySize[3];  // whether the body-size step comes, on each of the three days
    int sinceSecond;   // next morning: the days since a group trained on either day
    int sinceFirstDay; // next morning: the days since a group trained on the first direction day only
};

void PrintTo(const ClockShift& c, std::ostream* os)
{
    *os << c.name;
}

class ClockShiftedDay : public DailyLoop, public ::testing::WithParamInterface<ClockShift> {
protected:
    // The rows of the tables a day must never change of an earlier day.
    std::map<std::string, std::vector<std::string>> history()
    {
        std::map<std::string, std::vector<std::string>> rows;
        db::Database db = master();
        for (const char* table : {"3", "17", "18", "19", "25", "33"})
            rows[table] = TableRows(db, table);
        return rows;
    }
    // Each group's days since trained in row `fromLast` (0 the last) of "24",
    // and the groups the "25" row of `date` trained.
    std::map<std::string, double> daysSinceTrained(int fromLast)
    {
        std::map<std::string, double> days;
        db::Database db = master();
        db::Recordset rs = db.openRecordset("24");
        rs.moveLast();
        for (int i = 0; i < fromLast; ++i)
            rs.movePrevious();
        for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder)
            days[std::string(direction::fieldWord(group))] = rs.field(direction::fieldWord(group)).toDouble();
        return days;
    }
    std::set<std::string> trainedOn(int fromLast)
    {
        std::set<std::string> groups;
        db::Database db = master();
        db::Recordset rs = db.openRecordset("25");
        rs.moveLast();
        for (int i = 0; i < fromLast; ++i)
            rs.movePrevious();
        for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder) {
            if (rs.field(direction::fieldWord(group)).toDouble() >= 2)
                groups.emplace(direction::fieldWord(group));
        }
        return groups;
    }
};

TEST_P(ClockShiftedDay, RunsToItsEndAndKeepsEveryEarlierRow)
{
    const ClockShift& c = GetParam();
    firstDirectionDay();
    if (HasFatalFailure())
        return;
    answers_.goOnWithAWrongClock = true;

    const Date dates[] = {kFirstDay + c.first, kFirstDay + c.second, kFirstDay + c.next};
    std::vector<std::map<std::string, std::vector<std::string>>> before;
    bool trained = trainedToday_;
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE("day " + std::to_string(d + 1) + " of the shifted clock");
        // The morning: yesterday's results first where they are still due.
        if (d == 0) {
            giveFeedback(kMonth[1], trained, dates[d]);
            if (HasFatalFailure())
                return;
        }
        before.push_back(history());
        makeDirection(kMonth[d + 1], dates[d]);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(bodySizeTaken_, c.bodySize[d]);
        if (d == 1) {
            EXPECT_EQ(weightChartNote_.rfind("The row before the last of table \"3\" is dated ", 0), 0u)
                << weightChartNote_;
        }
        if (d == 2) {
            for (const std::string& note : sheetChartNotes_)
                EXPECT_NE(note.find(" of table \"17\" is dated "), std::string::npos) << note;
            break;
        }
        trained = trainedToday_;
        workout(dates[d]);
        if (HasFatalFailure())
            return;
        // The evening: the day's results.
        giveFeedback(kMonth[d + 2], trained, dates[d]);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(trained) << "the day is a training day, whose hits the next days count";
    }
    EXPECT_TRUE(answers_.failures.empty()) << seen();

    // Nothing a day wrote changed a row of the days before it.
    const auto now = history();
    for (std::size_t d = 0; d < before.size(); ++d) {
        for (const auto& [table, rows] : before[d]) {
            SCOPED_TRACE("table " + table + " before day " + std::to_string(d + 1));
            ASSERT_GE(now.at(table).size(), rows.size());
            EXPECT_EQ(std::vector<std::string>(now.at(table).begin(), now.at(table).begin() + long(rows.size())), rows);
        }
    }

    // The second day's direction counts the first day's training as done
    // today; the next morning counts both days from the second.
    const std::set<std::string> firstDay = trainedOn(2), shiftedFirst = trainedOn(1), shiftedSecond = trainedOn(0);
    const std::map<std::string, double> atSecond = daysSinceTrained(1), atNext = daysSinceTrained(0);
    for (const auto& [group, days] : atNext) {
        SCOPED_TRACE(group);
        EXPECT_GE(atSecond.at(group), -1);
        if (shiftedFirst.count(group)) {
            EXPECT_EQ(atSecond.at(group), 0);
        }
        const double expected = shiftedFirst.count(group) || shiftedSecond.count(group) ? c.sinceSecond
                                : firstDay.count(group)                                 ? c.sinceFirstDay
                                                                                        : -1;
        EXPECT_EQ(days, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockShiftedDay,
    ::testing::Values(ClockShift{"ADayBookedThenTheNextStartADayEarlier", 2, 1, 3, {false, false, false}, 2, 3},
                      ClockShift{"ADayRunAYearAheadThenTheRealDate", 366, 1, 2, {true, true, false}, 1, 2},
                      ClockShift{"YesterdaysRowStoredAfterTodays", 2, 1, 2, {false, false, false}, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The same user on desktops whose language writes a decimal comma: the same
// entries, typed in the same boxes, leave the same databases row for row as
// on a desktop with a decimal point.
class DesktopsAlike : public DailyLoop {
protected:
    DesktopsAlike() { std::filesystem::copy(folder_.path(), fresh(), std::filesystem::copy_options::recursive); }

    // Every database the installation folder holds after `days`, lived from
    // a fresh installation on a desktop in `language`: its name and content.
    std::map<std::string, std::string> livedOn(const std::string& language, const std::function<void()>& days)
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            std::filesystem::remove_all(entry.path());
        std::filesystem::copy(fresh(), folder_.path(), std::filesystem::copy_options::recursive);
        {
            const DesktopLanguage desktop(language);
            days();
            endRun();
        }
        std::map<std::string, std::string> databases;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (entry.path().extension() == ".mdb")
                databases[std::filesystem::relative(entry.path(), folder_.path()).string()] =
                    DatabaseContent(entry.path());
        }
        return databases;
    }

    // The databases of `language` against those of the point desktop: each
    // that differs is named with the first of its lines that differ.
    static void expectAlike(const std::map<std::string, std::string>& databases,
                            const std::map<std::string, std::string>& onAPoint, const std::string& language)
    {
        ASSERT_FALSE(onAPoint.empty());
        EXPECT_EQ(names(databases), names(onAPoint)) << language;
        for (const auto& [name, content] : onAPoint) {
            const auto other = databases.find(name);
            if (other == databases.end() || other->second == content)
                continue;
            const std::vector<std::string> lines = linesOf(content), otherLines = linesOf(other->second);
            std::size_t at = 0;
            while (at < lines.size() && at < otherLines.size() && lines[at] == otherLines[at])
                ++at;
            ADD_FAILURE() << name << " on " << language << " differs from line " << at + 1
                          << "\n  on a point desktop: " << (at < lines.size() ? lines[at] : "(its end)") << "\n  on "
                          << language << ": " << (at < otherLines.size() ? otherLines[at] : "(its end)");
        }
    }

    // The first direction day, then an ordinary day: yesterday's results
    // typed in (one heavier than prescribed, one failed, one left out), and
    // today's direction with a temperature and a weight with decimals.
    void aDay()
    {
        firstDirectionDay();
        const Day ordinary{2, 36.5, "", "PAFS"};
        if (!HasFatalFailure())
            giveFeedback(ordinary, trainedToday_);
        if (!HasFatalFailure())
            makeDirection(ordinary);
    }

    void theMonth()
    {
        firstRunSetup();
        bool yesterdayTrained = false;
        for (const Day& day : kMonth) {
            if (day.number > 1 && !HasFatalFailure())
                giveFeedback(day, yesterdayTrained);
            if (HasFatalFailure())
                return;
            makeDirection(day);
            yesterdayTrained = trainedToday_;
        }
    }

private:
    std::filesystem::path fresh() const { return freshCopy_.filePath(QStringLiteral("fresh")).toStdString(); }
    static std::set<std::string> names(const std::map<std::string, std::string>& databases)
    {
        std::set<std::string> all;
        for (const auto& entry : databases)
            all.insert(entry.first);
        return all;
    }
    static std::vector<std::string> linesOf(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from = end + 1))
            lines.push_back(text.substr(from, end - from));
        lines.push_back(text.substr(from));
        return lines;
    }

    QTemporaryDir freshCopy_; // the installation folder as it came, before the first day
};

TEST_F(DesktopsAlike, ADayOnACommaDesktopStoresWhatItStoresOnAPointDesktop)
{
    const auto onAPoint = livedOn("C.UTF-8", [this] { aDay(); });
    for (const char* language : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        expectAlike(livedOn(language, [this] { aDay(); }), onAPoint, language);
}

TEST_F(DesktopsAlike, AMonthOnACommaDesktopStoresWhatItStoresOnAPointDesktop)
{
    const auto onAPoint = livedOn("C.UTF-8", [this] { theMonth(); });
    expectAlike(livedOn("de_DE.UTF-8", [this] { theMonth(); }), onAPoint, "de_DE.UTF-8");
}

// A home day on which the user changed the way of load of one exercise and
// cleared the box again on the next, in kilograms ("g") and in pounds
// ("ounce"): the guided workout marks the two rows "Y" and "N", the next
// START's feedback books them (their points set 1 alone), and a workout
// after it counts the change and starts the exercise's chart at it.
class ChangedWayOfLoad : public DailyLoop, public ::testing::WithParamInterface<const char*> {
protected:
    // What the guided workout showed of an exercise.
    struct Shown {
        std::string loadChanges; // lblUpHist
        bool loadChangesShown = false;
        int chartRows = 0;
    };
    std::map<std::string, Shown> walkWorkout(Date on, const std::function<void(int)>& atExercise)
    {
        std::map<std::string, Shown> shown;
        int exercise = 0;
        exerciseShown_ = [&] {
            EXPECT_EQ(currentName(), "ShowWorkoutFloorly");
            Shown& s = shown[control<QLabel>("lblName")->text().toStdString()];
            s.loadChanges = control<QLabel>("lblUpHist")->text().toStdString();
            s.loadChangesShown = !control<QLabel>("lblUpHist")->isHidden();
            s.chartRows = control<ui::Chart>("MSChart1")->rowCount();
            atExercise(exercise++);
        };
        workout(on);
        exerciseShown_ = nullptr;
        return shown;
    }
};

TEST_P(ChangedWayOfLoad, IsBookedByTheNextFeedbackAndCountedFromThenOn)
{
    setWeightUnit(GetParam());
    firstRunSetup();
    if (HasFatalFailure())
        return;
    atHome_ = true;
    makeDirection(kMonth[0]);
    ASSERT_TRUE(trainedToday_) << seen();
    const std::vector<WorkRow> day = workList();
    ASSERT_GE(day.size(), 2u);

    // Ticked on the first exercise, cleared on the second: the box keeps
    // its state from one exercise to the next.
    walkWorkout(dateOf(kMonth[0]), [this](int exercise) {
        if (exercise < 2)
            click("CheckUp");
    });
    std::vector<WorkRow> marked = workList();
    ASSERT_EQ(marked.size(), day.size());
    EXPECT_EQ(marked[0].method, "Y");
    EXPECT_EQ(marked[1].method, "N");
    std::vector<double> firstSet;
    {
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("11"); !rs.eof(); rs.moveNext())
            firstSet.push_back(rs.field("R1").toDouble());
    }

    stopAtFailure_ = true;
    try {
        giveFeedback(kMonth[1], true);
    } catch (const DayStopped&) {
        FAIL() << answers_.failures.front().toStdString();
    }
    stopAtFailure_ = false;
    EXPECT_TRUE(answers_.failures.empty()) << seen();
    EXPECT_EQ(historyCell(day[0].name), trainer::HistoryCell(float(firstSet[0]), "Y"));
    EXPECT_EQ(historyCell(day[1].name), trainer::HistoryCell(float(firstSet[1]), "N"));

    // The day's list walked again: the marked exercise counts its change
    // and its chart starts at the marked day; the cleared one counts none.
    const std::map<std::string, Shown> shown = walkWorkout(dateOf(kMonth[1]), [](int) {});
    ASSERT_TRUE(shown.count(day[0].name) && shown.count(day[1].name));
    EXPECT_EQ(shown.at(day[0].name).loadChanges, "You've changed the load 1 times so far for this exercise");
    EXPECT_TRUE(shown.at(day[0].name).loadChangesShown);
    EXPECT_EQ(shown.at(day[0].name).chartRows, 1);
    EXPECT_EQ(shown.at(day[1].name).loadChanges, "You've changed the load 0 times so far for this exercise");
    EXPECT_FALSE(shown.at(day[1].name).loadChangesShown);

    // The next home day is directed and booked as usual.
    makeDirection(kMonth[1]);
    giveFeedback(kMonth[2], trainedToday_);
    EXPECT_TRUE(answers_.failures.empty()) << seen();
}

INSTANTIATE_TEST_SUITE_P(Units, ChangedWayOfLoad, ::testing::Values("g", "ounce"),
                         [](const auto& info) { return std::string(info.param) == "g" ? "Kilograms" : "Pounds"; });

// A user who trains at home as directed day after day, in kilograms ("g")
// and in pounds ("ounce"), while the counts of his exercises pass 99 and go
// on. On one day he types his sets into the guided workout, which shows
// them again when he goes back an exercise; the next START's feedback page
// shows them whole, and he types his second set there once more. On the
// next day he ticks both sets as directed on the feedback page. Every day
// is booked as the whole counts give it: no count of 100 or more is cut to
// its first digits and booked as a miss.
class HomeCountsPastNinetyNine : public DailyLoop, public ::testing::WithParamInterface<const char*> {
protected:
    // The points of the days' home rows done as directed, by their first
    // and second sets' counts, worked out by hand: the set method "30" of
    // every such row counts the first set whole and a tenth of the second,
    // cut to one decimal (92 + 76 / 10 = 99.6).
    inline static const std::map<std::pair<int, int>, float> kPointsOfThirty{
        {{92, 76}, 99.6f}, {{100, 83}, 108.3f}, {{109, 91}, 118.1f}, {{119, 99}, 128.9f}};

    // A row of yesterday's work list as the feedback booked it.
    struct BookedRow {
        std::string name;
        std::string method;
        int planned[2] = {0, 0}; // R1, R2
        int done[2] = {0, 0};    // Rin1, Rin2
        double result = 0;       // MaxWResult
    };
    std::vector<BookedRow> bookedRows()
    {
        std::vector<BookedRow> rows;
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("11"); !rs.eof(); rs.moveNext()) {
            BookedRow row;
            row.name = rs.field("Tname").toString();
            row.method = rs.field("Tmethod").toString();
            for (int set = 0; set < 2; ++set) {
                const std::string n = std::to_string(set + 1);
                row.planned[set] = int(rs.field("R" + n).toDouble());
                row.done[set] = rs.field("Rin" + n).isNullOrEmpty() ? 0 : int(rs.field("Rin" + n).toDouble());
            }
            row.result = rs.field("MaxWResult").toDouble();
            rows.push_back(row);
        }
        return rows;
    }
    // Every home exercise a little below 100 repetitions, kept there on the
    // day it is first directed.
    void startBelowAHundred()
    {
        db::Database db = master();
        for (db::Recordset rs = db.openRecordset("15"); !rs.eof(); rs.moveNext()) {
            if (!direction::isFloorlyExercise(rs.field("Tname").toString()))
                continue;
            rs.edit();
            rs.setField("MaxW", 92.0);
            rs.setField("Growth", direction::growth_code::kKeepLoad);
            rs.update();
        }
    }
    // Typed key by key over what the box holds, as the user types.
    static void typeOver(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        settle();
    }
    // The second set's box of the guided workout and the feedback's boxes
    // take two typed characters.
    static bool typeable(const QString& count) { return count.size() <= 2; }

    // The guided workout: both sets typed as shown; the exercise before is
    // looked at again on the way.
    void typeIntoTheWorkout(Date on)
    {
        QString before; // the first set typed for the exercise before
        exerciseShown_ = [&] {
            const QString first = caption("lblRep1Out", -1), second = caption("lblRep2Out", -1);
            typeOver(control<QLineEdit>("txtRep1In"), first);
            if (typeable(second))
                typeOver(control<QLineEdit>("txtRep2In"), second);
            EXPECT_EQ(control<QLineEdit>("txtRep1In")->text(), first) << "typed";
            if (!before.isEmpty()) {
                click("Command1");
                EXPECT_EQ(control<QLineEdit>("txtRep1In")->text(), before) << "shown again";
                click("cmdNext");
                EXPECT_EQ(control<QLineEdit>("txtRep1In")->text(), first) << "shown again";
            }
            before = first;
        };
        workout(on);
        exerciseShown_ = nullptr;
    }
    // The feedback page, on both its pages: after a typed workout its
    // entries stand whole and the second set is typed once more (ticked
    // where it has more digits than the box takes); otherwise both sets
    // are ticked as directed.
    void enterHomeResults(bool typedInTheWorkout)
    {
        const int rows = int(workList().size());
        for (int page = 0; page * 4 < rows && page < 2; ++page) {
            if (page == 1)
                click("cmdNext");
            for (int k = 0; k < 4 && page * 4 + k < rows; ++k) {
                const QString first = caption("lblReps", k), second = caption("lblReps2", k);
                if (typedInTheWorkout) {
                    EXPECT_EQ(control<QLineEdit>("txtRep1In", k)->text(), first) << "as typed in the workout";
                    if (typeable(second))
                        typeOver(control<QLineEdit>("txtRep2In", k), second);
                    else
                        click("Check2", k);
                } else {
                    click("Check1", k);
                    click("Check2", k);
                }
                EXPECT_EQ(control<QLineEdit>("txtRep1In", k)->text(), first);
                EXPECT_EQ(control<QLineEdit>("txtRep2In", k)->text(), second);
            }
        }
    }
};

TEST_P(HomeCountsPastNinetyNine, AreShownAndBookedWholeDayAfterDay)
{
    setWeightUnit(GetParam());
    firstRunSetup();
    if (HasFatalFailure())
        return;
    startBelowAHundred();
    atHome_ = true;

    std::map<std::string, std::vector<int>> directed; // exercise -> its first sets, day after day
    int wholeTyped = 0, wholeTicked = 0;              // rows of 100 or more booked each way
    bool yesterdayTrained = false;
    bool typedYesterday = false;
    for (int d = 0; d < 7; ++d) {
        const Day& day = kMonth[std::size_t(d)];
        SCOPED_TRACE(testing::Message() << GetParam() << ", day " << day.number);
        if (d > 0) {
            const std::map<std::string, CatalogueEntry> before = catalogue();
            homeResults_ = [&] { enterHomeResults(typedYesterday); };
            giveFeedback(day, yesterdayTrained);
            homeResults_ = nullptr;
            if (HasFatalFailure())
                return;
            const std::map<std::string, CatalogueEntry> after = catalogue();
            for (const BookedRow& row : yesterdayTrained ? bookedRows() : std::vector<BookedRow>{}) {
                SCOPED_TRACE(row.name);
                EXPECT_EQ(row.done[0], row.planned[0]);
                EXPECT_EQ(row.done[1], row.planned[1]);
                ASSERT_EQ(row.method, "30");
                const auto points = kPointsOfThirty.find({row.planned[0], row.planned[1]});
                ASSERT_NE(points, kPointsOfThirty.end())
                    << "no points written for " << row.planned[0] << " and " << row.planned[1];
                const float whole = points->second;
                EXPECT_FLOAT_EQ(float(row.result), whole);
                EXPECT_EQ(historyCell(row.name), trainer::HistoryCell(whole, row.method));
                EXPECT_EQ(after.at(row.name).growth, 100) << "done as directed";
                EXPECT_EQ(after.at(row.name).notice, before.at(row.name).notice) << "no miss";
                if (row.planned[0] >= 100)
                    ++(typedYesterday ? wholeTyped : wholeTicked);
            }
        }
        makeDirection(day);
        if (HasFatalFailure())
            return;
        yesterdayTrained = trainedToday_;
        typedYesterday = d % 2 == 0;
        for (const BookedRow& row : bookedRows())
            directed[row.name].push_back(row.planned[0]);
        if (trainedToday_ && typedYesterday)
            typeIntoTheWorkout(dateOf(day));
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(answers_.failures.empty()) << seen();
    // The counts passed 99: an exercise directed 99 or fewer repetitions
    // came back with 100 or more.
    const auto crossed = std::count_if(directed.begin(), directed.end(), [](const auto& entry) {
        const std::vector<int>& sets = entry.second;
        return sets.front() < 100 && sets.back() >= 100;
    });
    EXPECT_GT(crossed, 0);
    EXPECT_GT(wholeTyped, 0) << "rows of 100 or more typed";
    EXPECT_GT(wholeTicked, 0) << "rows of 100 or more ticked";
}

INSTANTIATE_TEST_SUITE_P(Units, HomeCountsPastNinetyNine, ::testing::Values("g", "ounce"),
                         [](const auto& info) { return std::string(info.param) == "g" ? "Kilograms" : "Pounds"; });

} // namespace
} // namespace zuv::test
