// The guided Floorly workout.
#include "trainer/workout/show_workout_floorly.h"

#include "platform/basic/conversions.h"
#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/measures.h"
#include "platform/ui/picture_view.h"
#include "platform/ui/services.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/screen_look.h"
#include "trainer/records/training_tables.h"
#include "trainer/workout/history_chart_view.h"
#include "trainer/workout/result_controls.h"
#include "trainer/workout/training_run.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zuv::workout {

using common::PlaceTwips;

namespace {

// showResultEntry writes this with 30 blanks appended.
const QString kInstruction = QString::fromUtf8("1セット目と2セット目に出来た実際の回数を入力して下さい。");
// Shown in red at the foot of the exercise panel as the word-wrapped "Label1".
const QString kOneSidedNote = QStringLiteral(
    "Please start from weaker side first for 2 sets continuously for separated exercise such as \"One Leg "
    "Squat\". (\"Left-Left-Right-Right\" NOT \"Left-Right-Left-Right\") Then please enter the weaker side's "
    "record. ");
// Red is shared by the rest caption, the pause advice and the one-sided note.
const QColor kRed(255, 0, 0);

// This overload for entry boxes sits beside result_controls.h's textOf(const QLabel*). The
// pointer's type picks which one is used, so textOf(lblName_) still reads a label.
std::string textOf(const QLineEdit* box)
{
    return box->text().toStdString();
}

} // namespace

ShowWorkoutFloorly::ShowWorkoutFloorly(trainer::RunState& run) : GuidedWorkout(run, 11805, 9210)
{
    setCaptionAt(lblTitle_, QStringLiteral("Direction for Training (Floorly)"), 195, 180);
    PlaceTwips(brwWebBrowser_, 165, 795, 4830, 3930);
    // The chart ends at 615 + 4305 = 4920 twips, just above the Expected/Actual row at 5010. The
    // options sit below that row, at 5670.
    PlaceTwips(msChart1_, 180, 615, 4920, 4305);
    // Centred on the picture and no wider, so while the picture shows no
    // strip of the words beneath it peeks out at its edge.
    PlaceTwips(label8_, 165, 1740, 4830, 600);
    PlaceTwips(option1_[0], 2610, 5670, 1100, 300);
    PlaceTwips(option1_[1], 3735, 5670, 1100, 300);

    addLabel(this, QStringLiteral("lbl9"), QStringLiteral("Expected"), 1515, 5010);
    PlaceTwips(lblMaxAim_, 1860, 5145, 800, 375);
    // The expected figure, the actual figure and lblUpHist_ all carry the same kHistoryRestartTip.
    ui::setPlainToolTip(lblMaxAim_, kHistoryRestartTip);
    addLabel(this, QStringLiteral("Label7"), QStringLiteral("points"), 2685, 5340);
    setCaptionAt(lblMaxResult1_, QStringLiteral("Actual"), 3240, 5010);
    PlaceTwips(lblMaxResult_, 3615, 5160, 900, 375);
    ui::setPlainToolTip(lblMaxResult_, kHistoryRestartTip);
    // Kept as a member, unlike the "points" after Expected, so that showResultEntry can show it
    // with the actual figure.
    lblMaxResult3_ = addLabel(this, QStringLiteral("lblMaxResult3"), QStringLiteral("points"), 4530, 5340);

    // Two lines, as the box's height allows: a check box does not wrap.
    checkUp_ = ui::named(new QCheckBox(QStringLiteral("If you change the way of load, click here\nand then enter "
                                                      "the load below."),
                                       this),
                         QStringLiteral("CheckUp"));
    checkUp_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 11.25));
    PlaceTwips(checkUp_, 135, 6195, 4920, 765);
    // clicked fires only on the user's click, not on setChecked, so only a click rewrites Tmethod.
    connect(checkUp_, &QCheckBox::clicked, this, [this] { checkUpClicked(); });
    addLabel(this, QStringLiteral("Label5(0)"), QStringLiteral("Current way of load for this exercise"), 375, 7005);
    txtWhatWeight_ = ui::named(new QLineEdit(this), QStringLiteral("txtWhatWeight"));
    PlaceTwips(txtWhatWeight_, 345, 7320, 4365, 285);
    // The box is bound to Explanation and stays disabled until checkUpClicked enables it on a
    // tick.
    txtWhatWeight_->setEnabled(false);
    // The box holds one line and, while the load is not being changed, it is
    // off and cannot be scrolled: a longer way of load is shown from its
    // start (as each exercise is shown), and whole as the box's tip.
    ui::showFromStart(txtWhatWeight_);
    hint_ = addLabel(this, QStringLiteral("Label3(6)"),
                     QStringLiteral("e.g. 2L bottle of water, 5lb stone in knapsack"), 360, 7620, 8.25);
    // This example of a load is shown only while the tick is on; checkUpClicked toggles it.
    hint_->hide();
    lblUpHist_ = addLabel(this, QStringLiteral("lblUpHist"), {}, 2430, 8010, 8.25);
    PlaceTwips(lblUpHist_, 2430, 8010, 2280, 600);
    lblUpHist_->setWordWrap(true);
    ui::setPlainToolTip(lblUpHist_, kHistoryRestartTip);
    common::SetTextColour(lblUpHist_, QColor(192, 192, 192));
    // The label starts hidden. refreshing hides it again and sets its caption, and it is handed to
    // GuidedWorkout through loadChangedLabel.
    lblUpHist_->hide();

    PlaceTwips(command1_, 135, 8130, 1770, 885);
    PlaceTwips(cmdNext_, 9795, 8145, 1770, 885);

    // The exercise panel.
    PlaceTwips(frame4_, 5070, 165, 6690, 7680);
    addLabel(frame4_, QStringLiteral("Label14"), QStringLiteral("Name of Exercise"), 315, 195);
    PlaceTwips(lblName_, 270, 600, 6150, 870);
    lblName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden but still bound to ID, because shownId reads it as the key for the repetitions
    // remembered in the run.
    lblID_->hide();
    addLabel(frame4_, QStringLiteral("lbl2"), QStringLiteral("Target"), 4200, 1560, 11.25);
    label2_ = addLabel(frame4_, QStringLiteral("Label2"), {}, 4095, 1875, 11.25);
    label2_->setFixedWidth(ui::twipsToPixels(2400));
    PlaceTwips(ole2_, 4095, 2220, 2295, 2805);
    lblRUp_ = ui::named(new ui::Label(frame4_), QStringLiteral("lblRUp"));
    // Hidden and bound writable to Tmethod. checkUpClicked writes "Y" or "N" into it, and evaluate
    // passes it as the set method, which is compared exactly.
    lblRUp_->hide();

    auto* shape1 = ui::named(new QFrame(frame4_), QStringLiteral("Shape1"));
    PlaceTwips(shape1, 165, 1800, 3615, 3810);
    shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 5px solid white; }"));
    // Lowered so that the white border sits behind the set controls it frames.
    shape1->lower();

    // The set numbers' heavy face is not installed here; a bold sans of the
    // same size stands in, where an unknown family would fall back to symbols.
    const QFont setNumberFont = ui::screenFont(QStringLiteral("Arial"), 18, true);
    const int numberTops[2] = {1965, 3585};
    const int aimTops[2] = {2235, 3870};
    const int resultTops[2] = {2685, 4290};
    // The first set's box takes three characters and the second's two, and FitDigits sizes each
    // box to its own count.
    const int boxLengths[2] = {3, 2};
    for (int i = 0; i < 2; ++i) {
        const std::size_t k = std::size_t(i);
        lblNum_[k] =
            addLabel(frame4_, QStringLiteral("lblNum%1").arg(i + 1),
                     i == 0 ? QStringLiteral("1st Set") : QStringLiteral("2nd Set"), 1035, numberTops[i], 12, true);
        addLabel(frame4_, QStringLiteral("lblAim%1").arg(i + 1), QStringLiteral("aim"), 1920, aimTops[i] + 60, 11.25);
        lblRepOut_[k] = ui::named(new ui::Label(frame4_), QStringLiteral("lblRep%1Out").arg(i + 1));
        lblRepOut_[k]->setFont(setNumberFont);
        // The prescribed count starts 60 twips above the "aim" caption's top, which itself is
        // placed 60 below aimTops, so the 18-point number is centred on the caption.
        PlaceTwips(lblRepOut_[k], 2310, aimTops[i] - 60, 650, 450);
        lblRepOut_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::fitTypeToText(lblRepOut_[k]);
        addLabel(frame4_, QStringLiteral("lblResult%1").arg(i + 1), QStringLiteral("result"), 1785, resultTops[i] + 120,
                 11.25);
        txtRepIn_[k] = common::MakeEntryBox(frame4_, "", boxLengths[i], 18);
        txtRepIn_[k]->setObjectName(QStringLiteral("txtRep%1In").arg(i + 1));
        txtRepIn_[k]->setFont(setNumberFont);
        PlaceTwips(txtRepIn_[k], 2310, resultTops[i], 650, 570);
        common::FitDigits(txtRepIn_[k], boxLengths[i]);
    }
    // Between the two sets, it shows the stored Tbetween, while the red caption below reads a
    // fixed "30 sec. rest".
    lblSetBreak_ = addLabel(frame4_, QStringLiteral("lblSetBreak"), {}, 1590, 2640);
    lblSetBreak_->setFixedWidth(ui::twipsToPixels(600));
    ui::fitTypeToText(lblSetBreak_);
    // The old dark olive could not be told from the black: the title's olive.
    common::SetTextColour(lblSetBreak_, common::kTitleOlive);
    auto* rest = addLabel(frame4_, QStringLiteral("lbl3(0)"), QStringLiteral("30 sec. rest"), 2190, 3450 - 120, 11.25);
    common::SetTextColour(rest, kRed);
    auto* pause =
        addLabel(frame4_, QStringLiteral("lbl3(1)"),
                 QStringLiteral("Please take about 3-5 minutes before next exercise after 2 sets."), 345, 5010, 11.25);
    // Wrapped inside the white frame about the two sets.
    pause->setWordWrap(true);
    // The 3350-twip width keeps the text inside Shape1, whose left is 165 and width 3615.
    PlaceTwips(pause, 345, 4950, 3350, 600);
    common::SetTextColour(pause, kRed);
    auto* note = addLabel(frame4_, QStringLiteral("Label1"), kOneSidedNote, 75, 5685, 9.75);
    note->setWordWrap(true);
    PlaceTwips(note, 75, 5685 - 60, 6555, 705);
    common::SetTextColour(note, kRed);

    // Enter moves from the first box to the second and from the second back to the first.
    common::InstallDigitKeyFilter(txtRepIn_[0], common::KeyFilterVariant::DigitsEnterToNext, txtRepIn_[1]);
    common::InstallDigitKeyFilter(txtRepIn_[1], common::KeyFilterVariant::DigitsEnterToNext, txtRepIn_[0]);
    for (QLineEdit* box : txtRepIn_) {
        common::SelectAllOnFocus(box);
        connect(box, &QLineEdit::textEdited, this, [this] { evaluate(); });
    }

    auto* showing = addLabel(frame4_, QStringLiteral("Label12"), QStringLiteral("Now, Showing"), 3120, 6345, 12, true);
    // This is placed before "Now, Showing" is moved, because the move reads this box's x.
    PlaceTwips(lblUp_[0], 3735, 6540 - 120, 500, 500);
    // "Now, Showing" ends where the exercise number's box begins, however
    // wide the font draws it, so the two never run into each other.
    showing->move(lblUp_[0]->x() - showing->width(), showing->y());
    addLabel(frame4_, QStringLiteral("Label11"), QStringLiteral("out of "), 4275, 6690 - 60, 12, true);
    PlaceTwips(lblUp_[1], 5025, 6540 - 120, 500, 500);
    addLabel(frame4_, QStringLiteral("Label5(1)"), QStringLiteral("exercise"), 5640, 6690 - 60, 12, true);
    PlaceTwips(data1_, 3915, 7125, 2565, 375);
    data1_->setCaption(QStringLiteral("       NEXT>>"));
}

void ShowWorkoutFloorly::bindFields(ui::DataControl& data)
{
    data.bind(lblID_, "ID");
    data.bind(lblName_, "Tname");
    data.bind(label2_, "TargetPart");
    // Writable, so the "Y"/"N" from the tick is stored with the exercise.
    data.bindWritable(lblRUp_, "Tmethod");
    data.bind(lblRepOut_[0], "R1");
    data.bind(lblRepOut_[1], "R2");
    data.bind(lblSetBreak_, "Tbetween");
    data.bind(txtRepIn_[0], "Rin1");
    data.bind(txtRepIn_[1], "Rin2");
    // Shown cut to one decimal; the day's own figure stays as stored.
    data.bind(lblMaxAim_, "Weight");
    data.bindWritable(lblMaxResult_, "MaxWResult");
    // The typed way of load is stored as Explanation.
    data.bind(txtWhatWeight_, "Explanation");
}

void ShowWorkoutFloorly::prescribe(db::Database& database, training::PrescriptionNotices& notices)
{
    // The work list is opened by the name "11" and prescribed as the guided workout's sets.
    db::Recordset workList = database.openRecordset("11");
    training::prescribeFloorlySets(workList, training::PrescribingScreen::GuidedWorkout, notices);
}

void ShowWorkoutFloorly::prescribed(int count)
{
    // Tells the user how many exercises were prescribed, using the count GuidedWorkout passes.
    services().messages.inform(QString::fromStdString(training::exercisesTodayMessage(count)));
}

void ShowWorkoutFloorly::showResultEntry()
{
    txtRepIn_[0]->show();
    txtRepIn_[1]->show();
    lblMaxResult1_->show();
    lblMaxResult_->show();
    lblMaxResult3_->show();
    common::WriteInstruction(*this, kInstruction + QString(30, QLatin1Char(' ')));
}

void ShowWorkoutFloorly::refreshing()
{
    // The tick box is re-shown with the set rows on every refresh.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNum_[0], lblRepOut_[0], txtRepIn_[0], lblNum_[1],
                                                      lblRepOut_[1], txtRepIn_[1], checkUp_})
        w->show();
    lblUpHist_->hide();
    // Without chartable history there is no history to count, and the caption is made from zero
    // changes.
    const int changes = hasChartableHistory() ? training::countRestartMarks(history(), textOf(lblName_)) : 0;
    lblUpHist_->setText(LoadChangesCaption(changes));
}

QLabel* ShowWorkoutFloorly::loadChangedLabel() const
{
    return lblUpHist_;
}

int32_t ShowWorkoutFloorly::shownId() const
{
    // The stored ID is parsed from the hidden label's text and truncated to an integer.
    return static_cast<int32_t>(basic::Val(textOf(lblID_)));
}

void ShowWorkoutFloorly::leavingExercise()
{
    // The raw text of both boxes is saved under the exercise's ID before the screen moves away, so
    // RecallFloorlyReps can restore it.
    RememberFloorlyReps(run_, shownId(), textOf(txtRepIn_[0]), textOf(txtRepIn_[1]));
}

void ShowWorkoutFloorly::exerciseShown()
{
    // Only an exercise with repetitions already remembered in this run gets its boxes rewritten.
    // Otherwise the bound Rin1/Rin2 stay.
    if (const std::optional<FloorlyReps> typed = RecallFloorlyReps(run_, shownId())) {
        txtRepIn_[0]->setText(QString::number((*typed)[0]));
        txtRepIn_[1]->setText(QString::number((*typed)[1]));
    }
    // lblMaxAim_ holds the raw stored Weight until ExpectedCaption rewrites it.
    lblMaxAim_->setText(QString::fromStdString(ExpectedCaption(basic::Val(textOf(lblMaxAim_)))));
    // setText raised no textEdited, so the points are recomputed here for the figures just shown.
    evaluate();
}

training::HistoryChartRules ShowWorkoutFloorly::chartRules() const
{
    return training::kFloorlyWorkoutChart;
}

void ShowWorkoutFloorly::evaluate()
{
    // The order follows FloorlyResultControls: both entered counts, the first prescribed count,
    // the set method and the result. The advice at 30 or more repetitions goes through the
    // screen's message service.
    EvaluateFloorlyResultOn({txtRepIn_[0], txtRepIn_[1], lblRepOut_[0], lblRUp_, lblMaxResult_}, services().messages);
}

void ShowWorkoutFloorly::checkUpClicked()
{
    const bool changed = checkUp_->isChecked();
    // Writing Tmethod before evaluate lets the set method the result rule compares include this
    // click.
    lblRUp_->setText(changed ? QStringLiteral("Y") : QStringLiteral("N"));
    txtWhatWeight_->setEnabled(changed);
    hint_->setVisible(changed);
    // Re-evaluated because the set method it compares has just changed.
    evaluate();
}

} // namespace zuv::workout
