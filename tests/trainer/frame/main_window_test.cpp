// The main window and the screen protocol: what each screen's load and
// unload do to the screen number, panels, step labels, toolbar and sheet
// kind; the instruction line scrolling every 150 ms while its screen is
// loaded; and closing the main window, which asks first, then lets the open
// screen save and ends the program without the commit.
#include "tests/support/database_content.h"
#include "tests/support/event_wait.h"
#include "tests/trainer/frame/trainer_fixture.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <ostream>

using namespace zuv;
using namespace zuv::test;
using trainer::frmParent;
using trainer::Panel;
using trainer::ToolbarButton;

namespace {

// What the test's intake screen saw when it unloaded.
struct Seen {
    QString directionAtUnload;
    bool saved = false;
};
Seen* seen = nullptr;

// An intake-like screen: scrolls its instruction line, and saves a row into
// the day's database when it unloads unless the main window says "Back".
class IntakeStandIn : public ui::Screen {
public:
    explicit IntakeStandIn(trainer::RunState& run) : run_(run), line_(new trainer::ScrollingInstructionLine(*this)) {}

    trainer::ScrollingInstructionLine* line() const { return line_; }

protected:
    void onLoad() override
    {
        frmParent::of(*this)->setInstruction(QStringLiteral("Enter today's body temperature.          "));
        line_->start();
    }
    void onUnload() override
    {
        seen->directionAtUnload = frmParent::of(*this)->direction();
        if (seen->directionAtUnload == "Back")
            return;
        db::Database db = db::Database::open(run_.databasePath());
        db::Recordset rs = db.openRecordset("3");
        rs.addNew();
        rs.setField("Date", kToday);
        rs.update();
        seen->saved = true;
    }

private:
    trainer::RunState& run_;
    trainer::ScrollingInstructionLine* line_;
};

class MainWindowTest : public TrainerFixture {
protected:
    MainWindowTest()
    {
        seen = &seen_;
        registry.add<IntakeStandIn>(QStringLiteral("GetMedicalData"));
    }
    ~MainWindowTest() override { seen = nullptr; }

    // START on a set-up installation: the route to a new direction.
    void startDay()
    {
        setFirstRow("sokutei", "Thigh", "AlreadyDone");
        persistentAtStart = bytesOf(folder.file("temp.mdb"));
        startProgram();
        pressStart();
        ASSERT_TRUE(loaded().contains("GetMedicalData"));
    }
    QLabel* label(const char* array, int index) const { return mainWindow()->stepLabel({array, index}); }

    Seen seen_;
    std::string persistentAtStart;
};

struct ProtocolCase {
    const char* screen;
    QString number;
    std::vector<trainer::StepLabelRef> yellowWhileOpen;
    bool whiteAfterUnload;
};

void PrintTo(const ProtocolCase& c, std::ostream* os)
{
    *os << c.screen;
}

class ScreenProtocolTest : public MainWindowTest, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(ScreenProtocolTest, LoadWritesTheNumberAndPaintsTheStepLabel)
{
    const ProtocolCase& c = GetParam();
    startDay();
    program->host().load(QString::fromUtf8(c.screen));
    EXPECT_EQ(mainWindow()->screenNumber(), c.number);
    for (const auto& ref : c.yellowWhileOpen)
        EXPECT_TRUE(frmParent::isPaintedYellow(mainWindow()->stepLabel(ref))) << ref.array << ref.index;
    program->host().unload(QString::fromUtf8(c.screen));
    settle();
    EXPECT_EQ(frmParent::isPaintedYellow(mainWindow()->stepLabel(c.yellowWhileOpen.front())), !c.whiteAfterUnload);
}

INSTANTIATE_TEST_SUITE_P(DayScreens, ScreenProtocolTest,
                         ::testing::Values(ProtocolCase{"GetObjectiveData", "7", {{"lblOut", 0}}, true},
                                           ProtocolCase{"GetObjectiveData2", "7.5", {{"lblOut", 1}}, true},
                                           ProtocolCase{"GetSubjectiveData", "11", {{"lblOut", 3}}, true},
                                           ProtocolCase{"analysis", "12", {{"lblOut", 4}}, true},
                                           ProtocolCase{"RegistName", "2", {{"lblConfigMenu", 0}}, true},
                                           ProtocolCase{"FrmSSports", "4", {{"lblConfigMenu", 2}}, true},
                                           ProtocolCase{"frmOption", "5", {{"lblConfigMenu", 3}}, true},
                                           ProtocolCase{"frmSetNutri", "54", {{"lblConfigMenu", 7}}, true},
                                           ProtocolCase{"frmRStretch", "GoTR", {{"lblGo", 1}}, true},
                                           ProtocolCase{"ShowWorkoutFloorly", "13", {{"lblGo", 2}}, true},
                                           ProtocolCase{"frmPrint", "16", {{"lblGo", 5}}, false},
                                           ProtocolCase{"frmPrint2", "19", {{"lblGo", 4}}, false},
                                           // Screens without a number leave the last one standing.
                                           ProtocolCase{"frmTMethod", "10", {{"lblConfigMenu", 4}}, true}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(MainWindowTest, FirstIntakeScreenFollowsTheProtocol)
{
    startDay();
    EXPECT_EQ(mainWindow()->screenNumber(), "10");
    EXPECT_TRUE(mainWindow()->panel(Panel::Frame1)->isVisibleTo(mainWindow()));
    EXPECT_FALSE(mainWindow()->panel(Panel::Picture1)->isVisibleTo(mainWindow()));
    EXPECT_TRUE(frmParent::isPaintedYellow(label("lblOut", 2)));
    EXPECT_FALSE(frmParent::isPaintedYellow(label("lblOut", 0)));
    EXPECT_EQ(mainWindow()->windowTitle(), "ZUV GYM");
    EXPECT_EQ(mainWindow()->direction(), "Text1");
    EXPECT_EQ(mainWindow()->sheetKind(), "");
}

TEST_F(MainWindowTest, SheetsSetPanelsToolbarAndSheetKind)
{
    startDay();
    program->host().unload(QStringLiteral("GetMedicalData"));
    program->host().load(QStringLiteral("frmPrint2"));
    EXPECT_TRUE(mainWindow()->panel(Panel::Picture3)->isVisibleTo(mainWindow()));
    EXPECT_FALSE(mainWindow()->panel(Panel::Picture2)->isVisibleTo(mainWindow()));
    EXPECT_FALSE(mainWindow()->toolbarButton(ToolbarButton::Print)->isEnabled());
    EXPECT_TRUE(mainWindow()->toolbarButton(ToolbarButton::PalmToZuv)->isEnabled());
    EXPECT_EQ(mainWindow()->sheetKind(), "TR");
    EXPECT_FALSE(frmParent::isPaintedYellow(label("lblGo", 5)));

    program->host().unload(QStringLiteral("frmPrint2"));
    program->host().load(QStringLiteral("frmPrint3"));
    EXPECT_EQ(mainWindow()->sheetKind(), "NU");
    EXPECT_TRUE(mainWindow()->toolbarButton(ToolbarButton::Print)->isEnabled());
    EXPECT_EQ(mainWindow()->screenNumber(), "19") << "the nutrition sheet has no number of its own";
}

TEST_F(MainWindowTest, ToolbarClickReachesItsHandlerByCaption)
{
    QStringList clicks;
    registry.setToolbarHandler(
        [&clicks](frmParent&, trainer::RunState&, const QString& caption) { clicks << caption; });
    startDay();
    program->host().unload(QStringLiteral("GetMedicalData"));
    program->host().load(QStringLiteral("frmPrint"));
    for (ToolbarButton b : {ToolbarButton::Print, ToolbarButton::ZuvToPalm})
        mainWindow()->toolbarButton(b)->click();
    program->host().unload(QStringLiteral("frmPrint"));
    program->host().load(QStringLiteral("frmPrint2"));
    mainWindow()->toolbarButton(ToolbarButton::PalmToZuv)->click();
    EXPECT_EQ(clicks, QStringList({"Print", "ZUV to Palm", "Palm to ZUV"}));
}

// What each screen leaves on, whatever was on before it: Print and
// "ZUV to Palm" only where a direction sheet is up, "Palm to ZUV" only on the
// feedback screens that import.
TEST_F(MainWindowTest, EachScreenLeavesOnOnlyTheToolbarButtonsItUses)
{
    struct Case {
        const char* screen;
        bool print;
        bool send;
        bool import;
    };
    const Case cases[] = {
        {"GetMedicalData", false, false, false},    {"GetObjectiveData", false, false, false},
        {"GetObjectiveData2", false, false, false}, {"GetSubjectiveData", false, false, false},
        {"analysis", false, false, false},          {"frmLaunWizard2", false, false, false},
        {"RegistName", false, false, false},        {"frmRStretch", false, false, false},
        {"ShowWorkout3", false, false, false},      {"ShowWorkoutFloorly", false, false, false},
        {"frmRStretch2", false, false, false},      {"frmPrint", true, true, false},
        {"frmPrintFloorly", true, true, false},     {"frmPrint3", true, true, false},
        {"frmPrint2", false, false, true},          {"frmPrint2Floorly", false, false, false},
        {"frmPrint4", false, false, true},
    };
    startDay();
    auto on = [this](ToolbarButton b) { return mainWindow()->toolbarButton(b)->isEnabled(); };
    EXPECT_FALSE(on(ToolbarButton::Print));
    EXPECT_FALSE(on(ToolbarButton::ZuvToPalm));
    EXPECT_FALSE(on(ToolbarButton::PalmToZuv));
    program->host().unload(QStringLiteral("GetMedicalData"));
    for (const Case& c : cases) {
        // Whatever the screen before left on.
        for (ToolbarButton b : {ToolbarButton::Print, ToolbarButton::ZuvToPalm, ToolbarButton::PalmToZuv})
            mainWindow()->setToolbarButtonEnabled(b, true);
        program->host().load(QString::fromUtf8(c.screen));
        EXPECT_EQ(on(ToolbarButton::Print), c.print) << c.screen;
        EXPECT_EQ(on(ToolbarButton::ZuvToPalm), c.send) << c.screen;
        EXPECT_EQ(on(ToolbarButton::PalmToZuv), c.import) << c.screen;
        program->host().unload(QString::fromUtf8(c.screen));
        settle();
    }
}

TEST_F(MainWindowTest, InstructionLineScrollsEvery150msWhileItsScreenIsLoaded)
{
    startDay();
    auto* screen = static_cast<IntakeStandIn*>(program->host().screen("GetMedicalData"));
    EXPECT_EQ(screen->line()->timer().interval(), 150);
    EXPECT_TRUE(screen->line()->timer().isEnabled());
    const QString sentence = "Enter today's body temperature.          ";

    ASSERT_TRUE(zuv::test::WaitUntil([&] { return mainWindow()->instruction() != sentence; }));
    const QString moved = mainWindow()->instruction();
    EXPECT_EQ(moved.size(), sentence.size());
    EXPECT_NE(moved, sentence);
    // A rotation: some number of steps gives exactly the text shown.
    EXPECT_TRUE((sentence + sentence).contains(moved));

    // The screen leaves its sentence whole, from its first word.
    program->host().unload(screen);
    EXPECT_EQ(mainWindow()->instruction(), sentence);

    // The next step starts with an empty line; its sentence stands still:
    // the timer left with its screen.
    program->host().load(QStringLiteral("frmPrint"));
    EXPECT_EQ(mainWindow()->instruction(), "") << "a step without a sentence shows none of the last one";
    mainWindow()->setInstruction(QStringLiteral("The sheet stands still."));
    ASSERT_TRUE(zuv::test::WaitPastTimersDueWithin(2 * 150)); // past two ticks of a timer left behind
    EXPECT_EQ(mainWindow()->instruction(), "The sheet stands still.");
}

// The day is dropped before the screens unload, so none of them tries a save
// that nothing would keep (and that would fail on a full disk).
TEST_F(MainWindowTest, ClosingTheMainWindowAsksThenDropsTheDayWithoutTheScreenSaving)
{
    startDay();
    const std::size_t firstMessage = messages().size();

    scripted.messages.answerYes();
    mainWindow()->close();
    settle();

    EXPECT_FALSE(seen_.saved) << "the open screen saves nothing into a dropped day";
    EXPECT_EQ(seen_.directionAtUnload, "Back");
    ASSERT_EQ(messages().size(), firstMessage + 2);
    const ui::ScriptedMessageBoxes::Shown& question = scripted.messages.shown()[firstMessage];
    EXPECT_EQ(question.kind, ui::ScriptedMessageBoxes::Shown::Kind::YesNo);
    EXPECT_EQ(question.text, "Closing ZUV now does not keep what you have entered today. Close it?");
    EXPECT_EQ(question.title, "Confirm");
    EXPECT_EQ(messages().back(), "Please do not quit the program on the way(You might click [X]).\r\n"
                                 "You need to re-start the program to enter the record today once again.");
    EXPECT_TRUE(ended());
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_TRUE(bytesOf(folder.file("temp.mdb")) == persistentAtStart) << "nothing is committed";
    // The working copy is made anew, so the statistics program, which reads
    // it, shows nothing of the dropped day.
    EXPECT_TRUE(DatabaseContent(folder.file("123.mdb")) == DatabaseContent(folder.file("temp.mdb")));
    EXPECT_EQ(db::Database::open(folder.file("123.mdb")).openRecordset("3").recordCount(), 0);
}

TEST_F(MainWindowTest, NoToTheCloseQuestionLeavesTheDayAsItWas)
{
    startDay();
    const std::size_t firstMessage = messages().size();

    scripted.messages.answerNo();
    EXPECT_FALSE(mainWindow()->close());
    settle();

    ASSERT_EQ(messages().size(), firstMessage + 1) << "the question alone";
    EXPECT_EQ(messages().back(), "Closing ZUV now does not keep what you have entered today. Close it?");
    EXPECT_FALSE(ended());
    EXPECT_EQ(loaded(), (QStringList{"frmParent", "GetMedicalData"}));
    EXPECT_FALSE(seen_.saved) << "the open screen did not unload";
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_EQ(mainWindow()->direction(), "Text1");
}

TEST_F(MainWindowTest, UnloadingTheMainWindowByCodeIsNoEnd)
{
    startDay();
    program->host().unload(QStringLiteral("frmParent"));
    settle();
    EXPECT_FALSE(ended());
    EXPECT_EQ(messages().size(), 1u) << "only the route's message";
    EXPECT_TRUE(seen_.saved);
}

} // namespace
