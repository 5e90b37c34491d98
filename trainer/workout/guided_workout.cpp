// The guided workouts' shared mechanics.
#include "trainer/workout/guided_workout.h"

#include "platform/basic/conversions.h"
#include "platform/db/transaction.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/picture_view.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/screen_look.h"
#include "trainer/frame/day_failure.h"
#include "trainer/frame/instruction_line.h"
#include "trainer/frame/run_state.h"
#include "trainer/records/training_prescription.h"
#include "trainer/records/training_tables.h"
#include "trainer/workout/history_chart_view.h"
#include "trainer/workout/result_controls.h"
#include "trainer/workout/training_run.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zuv::workout {

using common::PlaceTwips;

namespace {

const QString kRestDayText = QStringLiteral("There is no part to train today.");
const QString kNoDataYet = QString::fromUtf8("まだデータがありません");

// What the prescription tells the user while the workout opens.
class WorkoutNotices : public training::PrescriptionNotices {
public:
    // The notices hold the screen by reference, so they must not outlive it; onLoad keeps them on
    // its own stack frame.
    explicit WorkoutNotices(const ui::Screen& screen) : screen_(screen) {}

    // Each row the prescription leaves out is reported at once in its own message, so several such
    // rows give several messages in turn.
    void rowNotPrescribed(const std::string& exercise, training::NotPrescribedReason reason) override
    {
        screen_.services().messages.inform(QString::fromStdString(training::notPrescribedMessage(exercise, reason)));
    }
    // The exercise name is ignored: every advised raise shows the same fixed text and title.
    void raiseLoadAdvised(const std::string&) override
    {
        screen_.services().messages.inform(
            QString::fromUtf8(training::kRaiseLoadText.data(), int(training::kRaiseLoadText.size())),
            QString::fromUtf8(training::kRaiseLoadTitle.data(), int(training::kRaiseLoadTitle.size())));
    }
    // Only the last count reported is kept. It stays 0 if the prescription never reports one, and
    // onLoad treats that as a rest day.
    void exerciseCount(int count) override { count_ = count; }

    int count() const { return count_; }

private:
    const ui::Screen& screen_;
    int count_ = 0;
};

// Maps the navigator's four moves to NavigatorMove. Any other action gives no value, and validate
// lets that action through without a check.
std::optional<NavigatorMove> NavigatorMoveOf(ui::DataAction action)
{
    switch (action) {
    case ui::DataAction::MoveFirst:
        return NavigatorMove::First;
    case ui::DataAction::MovePrevious:
        return NavigatorMove::Previous;
    case ui::DataAction::MoveNext:
        return NavigatorMove::Next;
    case ui::DataAction::MoveLast:
        return NavigatorMove::Last;
    default:
        return std::nullopt;
    }
}

} // namespace

// Builds every control up front. Nothing is read from the database until onLoad, so the labels
// stay empty until then.
GuidedWorkout::GuidedWorkout(trainer::RunState& run, int widthTwips, int heightTwips) : run_(run)
{
    common::SetUpIntakeScreen(*this, widthTwips, heightTwips);

    lblTitle_ = ui::named(new ui::Label(this), QStringLiteral("lblTitle"));
    lblTitle_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 18, true, true));
    common::SetTextColour(lblTitle_, common::kTitleOlive);

    // Beneath the picture and the chart: seen when neither covers it. The
    // motion picture lies in front of the chart, so "Motion" always shows
    // the motion even while a chart is drawn behind it.
    label8_ = ui::named(new ui::Label(kNoDataYet, this), QStringLiteral("Label8"));
    label8_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 21.75));
    label8_->setAlignment(Qt::AlignCenter);
    msChart1_ = ui::named(new ui::Chart(this), QStringLiteral("MSChart1"));
    ui::setPlainToolTip(msChart1_, kHistoryRestartTip);
    // The chart stays hidden until a history is drawn on it.
    msChart1_->hide();
    brwWebBrowser_ = ui::named(new ui::PictureView(this), QStringLiteral("brwWebBrowser"));

    for (int i = 0; i < 2; ++i) {
        option1_[std::size_t(i)] =
            ui::named(new QRadioButton(i == 0 ? QStringLiteral("Motion") : QStringLiteral("Graph"), this),
                      QStringLiteral("Option1"), i);
    }
    connect(option1_[0], &QRadioButton::clicked, this, [this] { motionChosen(); });
    connect(option1_[1], &QRadioButton::clicked, this, [this] { graphChosen(); });

    lblMaxAim_ = ui::named(new ui::Label(this), QStringLiteral("lblMaxAim"));
    lblMaxAim_->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    lblMaxResult_ = ui::named(new ui::Label(this), QStringLiteral("lblMaxResult"));
    lblMaxResult_->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    // The result is cut again on every change of its text, so whatever a subclass writes here is
    // shortened by the same rule.
    KeepResultCut(lblMaxResult_);
    ui::fitTypeToText(lblMaxAim_);
    ui::fitTypeToText(lblMaxResult_);
    lblMaxResult1_ = ui::named(new ui::Label(this), QStringLiteral("lblMaxResult1"));

    command1_ = common::MakeNavigationButton(this, "Command1", QStringLiteral("<<Back"));
    cmdNext_ = common::MakeNavigationButton(this, "cmdNext", QStringLiteral("Forward >>"));
    connect(command1_, &QPushButton::clicked, this, [this] { backClicked(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { forwardClicked(); });

    frame4_ = ui::named(new QFrame(this), QStringLiteral("Frame4"));
    lblName_ = ui::named(new ui::Label(frame4_), QStringLiteral("lblName"));
    lblName_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 15.75, true));
    lblName_->setWordWrap(true);
    lblID_ = ui::named(new ui::Label(frame4_), QStringLiteral("lblID"));
    ole2_ = ui::named(new ui::PictureView(frame4_), QStringLiteral("OLE2"));
    for (int i = 0; i < 2; ++i) {
        lblUp_[std::size_t(i)] = ui::named(new ui::Label(frame4_), QStringLiteral("lblUp"), i);
        lblUp_[std::size_t(i)]->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 20.25, true));
        lblUp_[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    // The counter reads as position and count: lblUp_[0] is set again on every move, and lblUp_[1]
    // is set once the prescription is done.
    lblUp_[0]->setText(QStringLiteral("1"));
    data1_ = ui::named(new ui::DataControl(frame4_), QStringLiteral("Data1"));
    // Every navigator action passes through validate first, and validate can cancel it. A failure
    // of the data control is told as unsaved entries.
    data1_->setValidateHandler([this](ui::Validation& v) { validate(v); });
    data1_->setFailureHandler([this](const std::exception&) { tellUnsavedEntries(); });
    // repositioned runs once a move has landed, and it takes the position that validate stored in
    // nextPosition_ beforehand.
    connect(data1_, &ui::DataControl::repositioned, this, [this] { repositioned(); });

    // The instruction line is started at the end of onLoad and stopped in onUnload.
    instructionLine_ = new trainer::ScrollingInstructionLine(*this, QStringLiteral("Timer4"));
}

GuidedWorkout::~GuidedWorkout() = default;

ui::Label* GuidedWorkout::addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                                   double points, bool bold)
{
    auto* label = ui::named(new ui::Label(parent), name);
    label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), points, bold));
    setCaptionAt(label, caption, left, top);
    return label;
}

void GuidedWorkout::setCaptionAt(ui::Label* label, const QString& caption, int left, int top)
{
    label->setText(caption);
    // Sized in the font the screen's style gives it, not before.
    label->ensurePolished();
    label->adjustSize();
    // Only the place is converted from twips to pixels; the size comes from the text.
    label->move(ui::twipsToPixels(left), ui::twipsToPixels(top));
}

// The order of steps matters. The rest-day check comes before the repetition table is read. The
// prescription writes the sets before the navigator opens "11". bindFields runs before the open,
// so the controls are bound when the first row arrives.
void GuidedWorkout::onLoad()
{
    run_.gDatabaseName = std::string(trainer::kMasterDatabase);
    database_.emplace(db::Database::open(run_.databasePath()));
    // The history stays open while the screen is loaded, because every chart reads it; onUnload
    // closes it before the database.
    history_.emplace(database_->openRecordset("17"));
    command1_->setText(QStringLiteral("<<Back"));
    // Forward starts as "Next Ex.>>". The captions change after the first step, or when the last
    // exercise is reached.
    cmdNext_->setText(QStringLiteral("Next Ex.>>"));
    option1_[0]->setChecked(true);

    {
        db::Recordset workList = database_->openRecordset("11");
        // rows_ counts every row of the work list, including any rows beyond the prescribed
        // exercises.
        rows_ = workList.recordCount();
        std::string lastName;
        // An empty list leaves lastName empty, and IsRestDay then decides from the count and that
        // name.
        if (rows_ > 0) {
            workList.moveLast();
            lastName = workList.field("Tname").toString();
        }
        // The enclosing block ends the work list's recordset before the next table is opened.
        if (IsRestDay(rows_, lastName)) {
            sayRestDay();
            return;
        }
    }
    {
        db::Recordset table14 = database_->openRecordset("14");
        repetitions_ = training::readRepetitionTable(table14);
    }
    // The result boxes are shown even though the prescription below may still turn the day into a
    // rest day.
    showResultEntry();

    WorkoutNotices notices(*this);
    {
        // The day's sets are written into every row or into none.
        db::Transaction whole(*database_);
        prescribe(*database_, notices);
        // If prescribe throws, commit is never reached, and the transaction is destroyed
        // uncommitted.
        whole.commit();
    }
    // The count is capped at the rows in the list: for example, 6 reported over 5 rows gives 5, so
    // the navigator never runs past the last row.
    count_ = std::min(notices.count(), rows_);
    // A prescription that reports no exercise is also a rest day, even when the work list was not
    // empty.
    if (count_ <= 0) {
        sayRestDay();
        return;
    }
    lblUp_[1]->setText(QString::number(count_));
    prescribed(count_);
    refreshExerciseView();

    bindFields(*data1_);
    // repositioned copies nextPosition_ into position_, so both must point at the first row before
    // the navigator opens.
    position_ = nextPosition_ = 0;
    data1_->open(*database_, "11");
    instructionLine_->start();
}

// The instruction line is stopped first, then the history is closed before the database it was
// opened from.
void GuidedWorkout::onUnload()
{
    instructionLine_->stop();
    history_.reset();
    database_.reset();
}

void GuidedWorkout::sayRestDay()
{
    // Nothing to move through: the navigator and the buttons stay still
    // while the program ends, before anything is shown or saved. The run
    // ends here without starting the launcher again.
    data1_->setEnabled(false);
    command1_->setEnabled(false);
    cmdNext_->setEnabled(false);
    services().messages.inform(kRestDayText);
    // The program ends here, and both callers return straight after, so nothing more of onLoad
    // runs.
    services().end.end();
}

// Empty text is returned for an empty set, for a cursor past either end, and for a null or empty
// field, so callers only need to test for empty.
std::string GuidedWorkout::shownField(std::string_view field)
{
    db::Recordset& rs = data1_->recordset();
    if (rs.recordCount() == 0 || rs.bof() || rs.eof())
        return {};
    const basic::Variant value = rs.field(field);
    return value.isNull() || value.isEmpty() ? std::string() : value.toString();
}

void GuidedWorkout::showFieldPicture(ui::PictureView* view, std::string_view field)
{
    const std::string file = shownField(field);
    // An empty name clears the view rather than leaving the previous exercise's picture on it.
    if (file.empty())
        view->clearPicture();
    else
        view->showPicture(QString::fromStdString(run_.file(file).string()));
}

// Charting needs a named exercise other than the no-training name, plus at least one history
// record; the name is read from lblName_, as the binding last showed it.
bool GuidedWorkout::hasChartableHistory()
{
    const std::string name = lblName_->text().toStdString();
    return !name.empty() && name != training::kNoTrainName && history_ && history_->recordCount() > 0;
}

// The chart is hidden and "Graph" disabled first, so an exercise without a chartable history never
// shows the previous exercise's chart.
void GuidedWorkout::refreshExerciseView()
{
    refreshing();
    msChart1_->hide();
    option1_[1]->setEnabled(false);
    if (hasChartableHistory())
        drawExerciseHistoryChart(lblName_->text().toStdString());
}

void GuidedWorkout::drawExerciseHistoryChart(const std::string& exercise)
{
    DrawExerciseHistoryChart({msChart1_, option1_[1], loadChangedLabel()}, *history_, exercise, lblID_->text(),
                             chartRules());
    // The motion picture lies in front of the chart but is a little smaller:
    // while "Motion" is chosen the chart stays hidden, so no strip of it
    // shows a cut axis label around the picture.
    if (option1_[0]->isChecked())
        msChart1_->hide();
}

// Runs before each navigator action. Unload only lets the subclass take in the exercise being
// left. A move is checked against the day's range before leavingExercise and the target position
// are recorded.
void GuidedWorkout::validate(ui::Validation& v)
{
    if (v.action == ui::DataAction::Unload) {
        leavingExercise();
        return;
    }
    const std::optional<NavigatorMove> to = NavigatorMoveOf(v.action);
    if (!to)
        return;
    // The navigator keeps to the day's exercises: rows after the end of the
    // list are never shown, and a move past either end stays where it is.
    if ((*to == NavigatorMove::Next && position_ >= count_ - 1) || (*to == NavigatorMove::Previous && position_ <= 0)) {
        v.cancel = true;
        return;
    }
    // When rows follow the day's exercises, Last would land beyond them. It is cancelled instead,
    // and the walk to the last exercise is queued with a zero timer so it runs after this
    // validation returns. The loop stops when moveNext fails or position_ reaches count_ - 1. For
    // example, with count 4 over 6 rows at position 1, two steps reach position 3.
    if (*to == NavigatorMove::Last && rows_ > count_) {
        v.cancel = true;
        QTimer::singleShot(0, this, [this] {
            while (position_ < count_ - 1 && data1_->moveNext()) {}
        });
        return;
    }
    // These are recorded only for a move that goes ahead; repositioned takes nextPosition_ once
    // the move lands.
    leavingExercise();
    nextPosition_ = PositionAfterMove(*to, position_, count_);
}

void GuidedWorkout::repositioned()
{
    position_ = nextPosition_;
    lblUp_[0]->setText(QString::number(position_ + 1));
    refreshExerciseView();
    // The motion picture is the file named after the exercise ID plus ".gif", found through the
    // run's files.
    brwWebBrowser_->showPicture(QString::fromStdString(run_.file(lblID_->text().toStdString() + ".gif").string()));
    showFieldPicture(ole2_, "Target");
    exerciseShown();
}

// A throwing move is caught here, told as unsaved entries, and reported as no step, so the callers
// leave the captions as they were.
bool GuidedWorkout::move(NavigatorMove to)
{
    try {
        return to == NavigatorMove::Next ? data1_->moveNext() : data1_->movePrevious();
    } catch (const std::exception&) {
        tellUnsavedEntries();
        return false;
    }
}

void GuidedWorkout::tellUnsavedEntries()
{
    ui::UnstoredChange("The entries of this exercise could not be saved.", trainer::FailureAdviceFor(run_))
        .tell(services().messages, "click the same button");
}

void GuidedWorkout::showStepCaptions()
{
    // Only once a step is made: an exercise that stays keeps its captions.
    command1_->setText(QStringLiteral("Prev. Ex."));
    cmdNext_->setText(QStringLiteral("Next Ex."));
}

// Before the last exercise, Forward steps ahead. On the last one it asks whether training is
// finished, and only a Yes leaves for the cool-down screen. For example, with count_ 3, positions
// 0 and 1 step forward and position 2 asks.
void GuidedWorkout::forwardClicked()
{
    if (position_ != count_ - 1) {
        if (move(NavigatorMove::Next))
            showStepCaptions();
        return;
    }
    // The caption changes even when the answer is No.
    cmdNext_->setText(QStringLiteral("Forward>>"));
    if (ConfirmYesNo(*this, QStringLiteral("Have you finished weight-training?")))
        common::GoToScreen(*this, kCoolDownScreen);
}

// The mirror of forwardClicked: at the first exercise it resets both captions and asks before
// going back to the warm-up screen.
void GuidedWorkout::backClicked()
{
    if (position_ != 0) {
        if (move(NavigatorMove::Previous))
            showStepCaptions();
        return;
    }
    command1_->setText(QStringLiteral("<<Back"));
    cmdNext_->setText(QStringLiteral("Next Ex."));
    if (ConfirmYesNo(*this, QStringLiteral("Going back to Warm-up stretch?")))
        common::GoToScreen(*this, kWarmUpScreen);
}

// The motion picture covers the chart, and label8_ beneath is left as it was.
void GuidedWorkout::motionChosen()
{
    brwWebBrowser_->show();
    msChart1_->hide();
}

// Both views are hidden first, so the placeholder label shows when nothing is drawn. A chart drawn
// here stays visible, since "Motion" is no longer checked when "Graph" is clicked.
void GuidedWorkout::graphChosen()
{
    brwWebBrowser_->hide();
    msChart1_->hide();
    label8_->show();
    if (hasChartableHistory())
        drawExerciseHistoryChart(lblName_->text().toStdString());
}

} // namespace zuv::workout
