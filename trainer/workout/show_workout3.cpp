// The guided gym workout.
#include "trainer/workout/show_workout3.h"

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
#include "trainer/common/training_words.h"
#include "trainer/workout/result_controls.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zuv::workout {

using common::PlaceTwips;

namespace {

// showResultEntry writes this sentence with 30 blanks appended, so the instruction line carries a
// run of spaces after it.
const QString kInstruction = QStringLiteral("Please enter the weight and reps you really could for each exercise.");

// Set rows of the exercise panel: top of the prescription line, of the
// entry boxes and of the rest line.
constexpr int kSetTops[3] = {2835, 4425, 5970};
// Each box sits 405 to 435 twips under its set's prescription line: 3270 − 2835 = 435, 4845 − 4425
// = 420, 6375 − 5970 = 405.
constexpr int kBoxTops[3] = {3270, 4845, 6375};
// There are only two rests, one after each of the first two sets: 3960 falls between the first box
// row (3270) and the second set (4425), and 5520 between the second box row (4845) and the third
// set (5970).
constexpr int kRestTops[2] = {3960, 5520};

} // namespace

// lblTitle_, brwWebBrowser_, msChart1_, label8_, option1_, lblMaxAim_, lblMaxResult_, frame4_,
// lblName_, lblID_, ole2_, lblUp_ and data1_ are not declared in ShowWorkout3. They come from
// GuidedWorkout, so this constructor only places and captions them.
ShowWorkout3::ShowWorkout3(trainer::RunState& run) : GuidedWorkout(run, 11790, 11910)
{
    setCaptionAt(lblTitle_, QStringLiteral("Direction for Training"), 225, 105);
    // The browser, the chart and label8_ share the same upper-left area of the screen.
    PlaceTwips(brwWebBrowser_, 195, 825, 4830, 3930);
    // The chart ends above the two options, so neither its dates nor its
    // plot run under "Motion" and "Graph".
    PlaceTwips(msChart1_, 150, 645, 4920, 4065);
    PlaceTwips(label8_, 150, 1755, 4920, 600);
    // Between the chart and the 1RM captions, touching neither.
    PlaceTwips(option1_[0], 2430, 4770, 1200, 270);
    // This starts 60 twips right of the first option's end: 2430 + 1200 = 3630, against 3690.
    PlaceTwips(option1_[1], 3690, 4770, 1200, 270);

    // This caption stands over lblMaxAim_, which holds the stored Weight as rewritten by
    // exerciseShown.
    addLabel(this, QStringLiteral("lbl9"), QStringLiteral("1RM (expected)"), 810, 5040);
    PlaceTwips(lblMaxAim_, 1230, 5295, 800, 375);
    // lblMeasure_[0] and lblMeasure_[1] keep this fixed "kg". Only lblMeasure_[2] is bound to
    // MeasureW, and only it is read by the warm-up caption and by evaluate.
    lblMeasure_[0] = addLabel(this, QStringLiteral("lblMeasure(0)"), QStringLiteral("kg"), 2055, 5310);
    setCaptionAt(lblMaxResult1_, QStringLiteral("1RM (actual)"), 2970, 5040);
    // This is the evaluated one-repetition maximum. bindFields binds it writable to MaxWResult, so
    // the figure goes back to the record.
    PlaceTwips(lblMaxResult_, 3135, 5280, 900, 375);
    lblMeasure_[1] = addLabel(this, QStringLiteral("lblMeasure(1)"), QStringLiteral("kg"), 4080, 5325);

    auto* frame1 = ui::named(new QFrame(this), QStringLiteral("Frame1"));
    PlaceTwips(frame1, 2070, 6330, 5760, 5175);
    // ole1_ is a child of Frame1, so its 180/135 offsets count from the frame's corner.
    // exerciseShown fills it from the pictNega field.
    ole1_ = ui::named(new ui::PictureView(frame1), QStringLiteral("OLE1"));
    PlaceTwips(ole1_, 180, 135, 5205, 4740);

    // The back and next buttons share one bottom line at 8295 twips.
    PlaceTwips(command1_, 150, 8295, 1770, 885);
    PlaceTwips(cmdNext_, 9780, 8295, 1770, 885);

    // The exercise panel.
    PlaceTwips(frame4_, 5370, 60, 6330, 8070);
    addLabel(frame4_, QStringLiteral("Label14"), QStringLiteral("Name of Exercise"), 285, 45);
    PlaceTwips(lblName_, 420, 345, 4800, 900);
    lblName_->setAlignment(Qt::AlignCenter);
    addLabel(frame4_, QStringLiteral("Label15"), QStringLiteral("ID"), 5265, 45);
    lblID_->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 18, true));
    PlaceTwips(lblID_, 5550, 15, 700, 450);
    addLabel(frame4_, QStringLiteral("lbl2"), QStringLiteral("Target"), 105, 1410);
    // lblPart_ is fixed to ole2_'s 2565-twip width, so the target caption spans the picture
    // beneath it.
    lblPart_ = addLabel(frame4_, QStringLiteral("lblPart"), {}, 150, 1665, 9.75);
    lblPart_->setFixedWidth(ui::twipsToPixels(2565));
    common::SetTextColour(lblPart_, ui::colourValue(0x00FF8080));
    PlaceTwips(ole2_, 105, 1980, 2565, 2970);

    addLabel(frame4_, QStringLiteral("lbl5"), QStringLiteral("Weight"), 4425, 1605);
    addLabel(frame4_, QStringLiteral("lbl6"), QStringLiteral("Reps"), 5715, 1590);
    lblMeasure_[2] = addLabel(frame4_, QStringLiteral("lblMeasure(2)"), {}, 4425, 1905);
    // Wider than the "Weight" header so that a unit caption such as "lb(pound)" fits.
    lblMeasure_[2]->setFixedWidth(ui::twipsToPixels(1500));

    addLabel(frame4_, QStringLiteral("lbl3(1)"), QStringLiteral("Warmup-Set"), 3360, 2190);
    // exerciseShown fills this from WarmUpWeightCaption. PlaceTwips then overrides addLabel's
    // position with an explicit 750 by 420 size.
    lblWarmUp_ = addLabel(frame4_, QStringLiteral("lblWarmUp"), {}, 4425, 2175, 15.75);
    PlaceTwips(lblWarmUp_, 4425, 2175, 750, 420);
    lblWarmUp_->setFrameShape(QFrame::Box);
    lblWarmUp_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::fitTypeToText(lblWarmUp_);
    addLabel(frame4_, QStringLiteral("Label13"), QStringLiteral("X"), 5250, 2250);
    // The warm-up repetitions are a fixed 10. PlaceTwips moves the label from 5820 to 5550, the
    // left edge of the reps column that lblRepOut_ and txtRepIn_ use.
    auto* ten = addLabel(frame4_, QStringLiteral("Label9"), QStringLiteral("10"), 5820, 2190, 15.75);
    PlaceTwips(ten, 5550, 2175, 650, 420);
    ten->setFrameShape(QFrame::Box);
    ten->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QString setCaptions[3] = {QStringLiteral("Set 1"), QStringLiteral("Set 2"), QStringLiteral("Set 3")};
    // The third set's label is named "Label3" and is not kept in a member. Only lblNum1_ and
    // lblNum2_ are, because refreshing re-shows just the first two set rows.
    const QString setNames[3] = {QStringLiteral("lblNum1"), QStringLiteral("lblNum2"), QStringLiteral("Label3")};
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        ui::Label* number = addLabel(frame4_, setNames[i], setCaptions[i], 2925, kSetTops[i], 12, true);
        if (i == 0)
            lblNum1_ = number;
        if (i == 1)
            lblNum2_ = number;
        // This is the prescribed weight of the set. bindFields fills it from S1..S3, and evaluate
        // passes it as the prescribed weight.
        lblSetOut_[k] = addLabel(frame4_, QStringLiteral("lblSet%1Out").arg(i + 1), {}, 3990, kSetTops[i], 12, true);
        PlaceTwips(lblSetOut_[k], 3990, kSetTops[i], 1100, 375);
        lblSetOut_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::fitTypeToText(lblSetOut_[k]);
        // The "X" is 60 twips lower than the set's top, so it sits level with the 12-point
        // captions beside it.
        addLabel(frame4_, QStringLiteral("lblX%1").arg(i + 1), QStringLiteral("X"), 5145, kSetTops[i] + 60);
        // This is the prescribed repetitions, filled from R1..R3.
        lblRepOut_[k] = addLabel(frame4_, QStringLiteral("lblRep%1Out").arg(i + 1), {}, 5550, kSetTops[i], 12, true);
        PlaceTwips(lblRepOut_[k], 5550, kSetTops[i], 650, 375);
        lblRepOut_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::fitTypeToText(lblRepOut_[k]);

        txtSetIn_[k] = common::MakeEntryBox(frame4_, "", trainer::kWeightEntryLength, 18);
        txtSetIn_[k]->setObjectName(QStringLiteral("txtSet%1In").arg(i + 1));
        // Wide enough for the six characters the box takes, reaching left of
        // the prescribed weight and right under its "X", and clear of
        // "Now, Showing" beside the last one.
        PlaceTwips(txtSetIn_[k], 3720, kBoxTops[i], 1425, 570);
        // Repetition boxes take two characters, where weight boxes take kWeightEntryLength.
        txtRepIn_[k] = common::MakeEntryBox(frame4_, "", 2, 18);
        txtRepIn_[k]->setObjectName(QStringLiteral("txtRep%1In").arg(i + 1));
        PlaceTwips(txtRepIn_[k], 5550, kBoxTops[i], 650, 570);
    }
    for (int i = 0; i < 2; ++i) {
        // The rest labels are numbered 0 and 1, unlike the set controls, which are numbered 1 to
        // 3.
        addLabel(frame4_, QStringLiteral("lblRest%1").arg(i), QStringLiteral("Rest"), 4605, kRestTops[i] + 135);
        lblSetBreak_[std::size_t(i)] =
            addLabel(frame4_, QStringLiteral("lblSetBreak(%1)").arg(i), {}, 5115, kRestTops[i], 12, true);
        // PlaceTwips moves the label left of addLabel's 5115 to 5000, with a 600-twip width for
        // right-aligned seconds.
        PlaceTwips(lblSetBreak_[std::size_t(i)], 5000, kRestTops[i], 600, 375);
        lblSetBreak_[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::fitTypeToText(lblSetBreak_[std::size_t(i)]);
        addLabel(frame4_, QStringLiteral("lblSec%1").arg(i), QStringLiteral("sec."), 5700, kRestTops[i] + 135);
    }
    // Enter walks weight, reps, next set's weight ... and back to the first.
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        // Weight boxes accept decimals while repetition boxes take digits only. The last
        // repetition box wraps to the first weight box: for i = 2, (2 + 1) % 3 = 0.
        common::InstallDigitKeyFilter(txtSetIn_[k], common::KeyFilterVariant::DecimalEnterToNext, txtRepIn_[k]);
        common::InstallDigitKeyFilter(txtRepIn_[k], common::KeyFilterVariant::DigitsEnterToNext,
                                      txtSetIn_[std::size_t((i + 1) % 3)]);
        common::SelectAllOnFocus(txtSetIn_[k]);
        common::SelectAllOnFocus(txtRepIn_[k]);
        // textEdited fires only on typing, not on setText or on data loading. This is why
        // exerciseShown must call evaluate itself.
        connect(txtSetIn_[k], &QLineEdit::textEdited, this, [this] { evaluate(); });
        connect(txtRepIn_[k], &QLineEdit::textEdited, this, [this] { evaluate(); });
    }

    addLabel(frame4_, QStringLiteral("Label2"), QStringLiteral("Set-Methodology"), 105, 5010);
    // lblRUp_ shows the stored Tmethod, framed and centred under "Set-Methodology".
    lblRUp_ = addLabel(frame4_, QStringLiteral("lblRUp"), {}, 210, 5265, 12);
    PlaceTwips(lblRUp_, 210, 5265, 1800, 405);
    lblRUp_->setFrameShape(QFrame::Box);
    lblRUp_->setAlignment(Qt::AlignCenter);

    // "Now, Showing" stands above the counter's line, clear of its numbers,
    // between the lower picture and the last set's weight box, whose foot
    // it reaches: it ends a gap before the box however wide the font draws
    // it, since on the white box its last letters could not be read.
    auto* showing = addLabel(frame4_, QStringLiteral("Label12"), QStringLiteral("Now, Showing"), 2175, 6800, 12, true);
    // The label keeps its own left unless that would bring it within 90 twips of the third weight
    // box. In twips: with the box at 3720 and a label 1600 wide, min(2175, 3720 − 90 − 1600 =
    // 2030) moves it to 2030.
    showing->move(std::min(showing->x(), txtSetIn_[2]->x() - ui::twipsToPixels(90) - showing->width()), showing->y());
    // The counter reads "<lblUp_[0]> out of <lblUp_[1]> exercise", with the captions between and
    // after the two numbers.
    PlaceTwips(lblUp_[0], 3000, 7050, 700, 500);
    addLabel(frame4_, QStringLiteral("Label11"), QStringLiteral("out of "), 3735, 7200, 12, true);
    PlaceTwips(lblUp_[1], 4300, 7050, 700, 500);
    addLabel(frame4_, QStringLiteral("Label5"), QStringLiteral("exercise"), 5100, 7200, 12, true);
    PlaceTwips(data1_, 3855, 7635, 2415, 375);
    // The leading blanks push the caption clear of the navigator's left arrows.
    data1_->setCaption(QStringLiteral("      Next>"));
}

void ShowWorkout3::bindFields(ui::DataControl& data)
{
    data.bind(lblID_, "ID");
    data.bind(lblName_, "Tname");
    data.bind(lblPart_, "TargetPart");
    data.bind(lblRUp_, "Tmethod");
    data.bind(lblMeasure_[2], "MeasureW");
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        const std::string n = std::to_string(i + 1);
        // S/R are the prescribed sets, and Sin/Rin the figures typed for them, numbered 1 to 3.
        data.bind(lblSetOut_[k], "S" + n);
        data.bind(lblRepOut_[k], "R" + n);
        data.bind(txtSetIn_[k], "Sin" + n);
        data.bind(txtRepIn_[k], "Rin" + n);
    }
    // Both rest labels show the same Tbetween value, so the two rests are always equal.
    data.bind(lblSetBreak_[0], "Tbetween");
    data.bind(lblSetBreak_[1], "Tbetween");
    // Shown cut to one decimal; the day's own figure stays as stored.
    data.bind(lblMaxAim_, "Weight");
    // This is the only writable binding among the labels, so the result evaluate writes is what
    // gets stored with the exercise.
    data.bindWritable(lblMaxResult_, "MaxWResult");
}

void ShowWorkout3::prescribe(db::Database& database, training::PrescriptionNotices& notices)
{
    // The same repetitions() table is passed to EvaluateGymResultOn in evaluate.
    PrescribeGuidedGymWorkout(database, repetitions(), notices);
}

void ShowWorkout3::showResultEntry()
{
    // Only the first two repetition boxes are shown here, together with the actual-1RM caption and
    // value.
    txtRepIn_[0]->show();
    txtRepIn_[1]->show();
    lblMaxResult1_->show();
    lblMaxResult_->show();
    common::WriteInstruction(*this, kInstruction + QString(30, QLatin1Char(' ')));
}

void ShowWorkout3::refreshing()
{
    // This re-shows set 1 and set 2's number, prescribed repetitions and repetition box.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblNum1_, lblRepOut_[0], txtRepIn_[0], lblNum2_, lblRepOut_[1], txtRepIn_[1]})
        w->show();
}

void ShowWorkout3::exerciseShown()
{
    showFieldPicture(ole1_, "pictNega");
    // lblMaxAim_ first holds the raw stored Weight, which is parsed and rewritten through
    // ExpectedCaption. This must come before the next statement, which reads the rewritten caption
    // back.
    lblMaxAim_->setText(QString::fromStdString(ExpectedCaption(basic::Val(textOf(lblMaxAim_)))));
    // The warm-up weight is derived from the displayed expected maximum and the unit caption in
    // lblMeasure_[2].
    lblWarmUp_->setText(
        QString::fromStdString(WarmUpWeightCaption(basic::Val(textOf(lblMaxAim_)), textOf(lblMeasure_[2]))));
    // Loading the record raised no textEdited, so the result is recomputed here for the figures
    // just shown.
    evaluate();
}

training::HistoryChartRules ShowWorkout3::chartRules() const
{
    // Chart rules for the gym workout, as opposed to kFloorlyWorkoutChart.
    return training::kGymWorkoutChart;
}

void ShowWorkout3::evaluate()
{
    // The initializer follows GymResultControls' field order: unit, entered weights, entered
    // repetitions, prescribed weights, prescribed repetitions, expected maximum, result. The
    // result label is written and then cut by its own change rule.
    EvaluateGymResultOn({lblMeasure_[2],
                         {txtSetIn_[0], txtSetIn_[1], txtSetIn_[2]},
                         {txtRepIn_[0], txtRepIn_[1], txtRepIn_[2]},
                         {lblSetOut_[0], lblSetOut_[1], lblSetOut_[2]},
                         {lblRepOut_[0], lblRepOut_[1], lblRepOut_[2]},
                         lblMaxAim_,
                         lblMaxResult_},
                        repetitions());
}

} // namespace zuv::workout
