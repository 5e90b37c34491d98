// The gym training feedback screen.
#include "trainer/workout/frm_print2.h"

#include "platform/basic/conversions.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/common/training_words.h"
#include "trainer/sheets/gym_sheet.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_notices.h"
#include "trainer/sheets/training_sheet.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace zuv::workout {

namespace {

using sheets::MakeLabel;
using sheets::PlaceTwips;

constexpr std::array<FramePlace, sheets::kFramesPerPage> kFrames{
    {{540, 1935, 10600, 3165}, {540, 5100, 10600, 3165}, {540, 8265, 10600, 3165}, {540, 11430, 10600, 3165}}};

const QString kInstruction =
    QStringLiteral("Please fill the blank with actual data or click [Palm to ZUV] when the device is ready.") +
    QString(22, QLatin1Char(' '));

// Told when a reps box holds more than kMostRepsPerSet and is cut back to it.
const QString kTooManyReps = QStringLiteral("最大挙上回数は60回に設定されています。");

} // namespace

// Hands the base the gym place, the gym page captions, the frame places, frame 0's placeholder
// text and the two instruction texts; each frame's own controls come later from buildFrame.
frmPrint2::frmPrint2(trainer::RunState& run)
    : TrainingFeedback(run,
                       {training::TrainingPlace::Gym, sheets::kGymPageCaptions, kFrames, sheets::GymNoGraphText(0),
                        kInstruction,
                        QStringLiteral("Please enter weight and reps you actually did. Tick a set done as directed.")})
{}

// Builds frame k's three set lines. Each line has prescribed weight and reps labels, an
// as-directed box and weight and reps entry boxes. Every control goes into rows_[k] for the
// evaluation and is bound to its work-list field.
void frmPrint2::buildFrame(QFrame* frame, int k)
{
    buildRowHead(frame, k, {QStringLiteral("Change of 1RM(estimation, kg)"), 4125, 620, 3300});
    auto* unit = MakeLabel(frame, arrayName("lblMeasure", k), {}, 9);
    PlaceTwips(unit, 8300, 30, 1900, 240);
    auto* expected = MakeLabel(frame, arrayName("lblMaxAim", k), {}, 9);
    // Never shown: it is bound to the Weight field below and reaches the evaluation through
    // rows_[k].
    expected->hide();
    ui::Label* result = makeResultLabel(frame, k);

    GymResultControls& row = rows_[std::size_t(k)];
    row.unit = unit;
    row.expectedMax = expected;
    row.result = result;
    // Set 1's names have no suffix and sets 2 and 3 add "2" and "3", so the labels are lblWeight,
    // lblWeight2 and lblWeight3.
    const QString suffix[3] = {QString(), QStringLiteral("2"), QStringLiteral("3")};
    std::array<QLineEdit*, 3> weights{};
    std::array<QLineEdit*, 3> reps{};
    std::array<QLabel*, 3> prescribedWeights{};
    std::array<QLabel*, 3> prescribedReps{};
    for (int j = 0; j < 3; ++j) {
        // Set lines are 900 apart: set 1 at 330, set 2 at 1230 and set 3 at 2130. The entry row
        // sits 300 to 330 below its labels.
        const int top = 330 + j * 900;
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("Set %1").arg(j + 1), 9), 7515, top, 700,
                   250);
        QLabel* weight = sheets::MakeNumberLabel(frame, arrayName("lblWeight" + suffix[j], k), 14.25, true);
        PlaceTwips(weight, 8300, top - 60, 800, 315);
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label7"), QStringLiteral("X"), 12), 9200, top - 60, 200, 315);
        QLabel* count = sheets::MakeNumberLabel(frame, arrayName("lblReps" + suffix[j], k), 14.25, true);
        PlaceTwips(count, 9450, top - 60, 500, 315);

        QCheckBox* check = makeAsDirectedBox(frame, QStringLiteral("Check%1").arg(j + 1), k);
        PlaceTwips(check, 7515, top + 330, 330, 330);
        weights[std::size_t(j)] =
            makeEntryBox(frame, QStringLiteral("txtSet%1In").arg(j + 1), k, trainer::kWeightEntryLength);
        PlaceTwips(weights[std::size_t(j)], 8300, top + 300, 800, 360);
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label7"), QStringLiteral("X"), 12), 9200, top + 300, 200, 315);
        reps[std::size_t(j)] = makeEntryBox(frame, QStringLiteral("txtRep%1In").arg(j + 1), k, 2);
        PlaceTwips(reps[std::size_t(j)], 9450, top + 300, 500, 360);

        row.weights[std::size_t(j)] = weights[std::size_t(j)];
        row.reps[std::size_t(j)] = reps[std::size_t(j)];
        // The local arrays keep the labels for the bindings after the loop, and rows_[k] keeps
        // them for the evaluation.
        row.prescribedWeights[std::size_t(j)] = prescribedWeights[std::size_t(j)] = weight;
        row.prescribedReps[std::size_t(j)] = prescribedReps[std::size_t(j)] = count;

        // A tick copies the prescribed weight and reps into the set's boxes, and their change then
        // evaluates the row. Unticking leaves the boxes as they are.
        connect(check, &QCheckBox::clicked, this,
                [weight, count, w = weights[std::size_t(j)], r = reps[std::size_t(j)]](bool ticked) {
                    if (!ticked)
                        return;
                    w->setText(weight->text());
                    r->setText(count->text());
                });
        for (QLineEdit* box : {weights[std::size_t(j)], reps[std::size_t(j)]})
            ui::onChange(box, [this, k] {
                if (takesChanges(k))
                    evaluateRow(k);
            });
    }
    // Kept so evaluateRow can cap every reps box of frame k.
    repsBoxes_[std::size_t(k)] = reps;
    // Enter walks weight, reps, next set's weight, and from the last set to
    // the next frame's first weight.
    for (int j = 0; j < 3; ++j) {
        common::InstallDigitKeyFilter(weights[std::size_t(j)], common::KeyFilterVariant::DecimalEnterToNext,
                                      reps[std::size_t(j)]);
        // Set 3's reps box is left out here: its Enter target lies in the next frame, which may
        // not exist yet.
        if (j < 2)
            common::InstallDigitKeyFilter(reps[std::size_t(j)], common::KeyFilterVariant::DigitsEnterToNext,
                                          weights[std::size_t(j + 1)]);
        common::SelectAllOnFocus(reps[std::size_t(j)]);
        // The first set's weight keeps its caret for a correction, but a 0
        // (nothing lifted yet) is replaced by what is typed.
        if (j > 0)
            common::SelectAllOnFocus(weights[std::size_t(j)]);
        else
            common::SelectZeroOnFocus(weights[std::size_t(j)]);
    }
    // This needs frames 0 to 2 built before frame 3. Then each frame's txtRep3In sends Enter to
    // the next frame's txtSet1In, and frame 3 wraps to frame 0, since (3 + 1) % 4 = 0.
    if (k == sheets::kFramesPerPage - 1) {
        for (int f = 0; f < sheets::kFramesPerPage; ++f)
            common::InstallDigitKeyFilter(
                control<QLineEdit>(QStringLiteral("txtRep3In"), f), common::KeyFilterVariant::DigitsEnterToNext,
                control<QLineEdit>(QStringLiteral("txtSet1In"), (f + 1) % sheets::kFramesPerPage));
    }

    // For set n, Sn and Rn fill the prescription labels and Sinn and Rinn the entry boxes; set 2,
    // for example, uses S2, R2, Sin2 and Rin2.
    bind(k, unit, "MeasureW");
    bind(k, expected, "Weight");
    for (int j = 0; j < 3; ++j) {
        const std::string set = std::to_string(j + 1);
        bind(k, prescribedWeights[std::size_t(j)], "S" + set);
        bind(k, prescribedReps[std::size_t(j)], "R" + set);
        bind(k, weights[std::size_t(j)], "Sin" + set);
        bind(k, reps[std::size_t(j)], "Rin" + set);
    }
}

void frmPrint2::prescribe(db::Database& database)
{
    // The feedback shows the sets as the sheet gave them: the weight step
    // alone, without the apparatus's base weight.
    sheets::SheetPrescriptionNotices notices(host().services().messages);
    // The notices go to the host's message boxes.
    sheets::PrescribeGymSheet(database, notices);
}

// Caps the reps first, then works out the row. For example, 75 typed into a reps box becomes 60,
// the message is told, and the row is evaluated from rows_[k] and repetitions().
void frmPrint2::evaluateRow(int k)
{
    // The cap holds whatever brought the figure: typing, a tick, or a row
    // loaded from the handheld or the guided workout, whose boxes take 99.
    for (QLineEdit* box : repsBoxes_[std::size_t(k)]) {
        if (basic::Val(box->text().toStdString()) > kMostRepsPerSet) {
            box->setText(QString::number(kMostRepsPerSet)); // its change evaluates the row too
            tell(kTooManyReps);
        }
    }
    EvaluateGymResultOn(rows_[std::size_t(k)], repetitions());
}

// Looks at the work list's current row and returns true when any of Rin1 to Rin3 is above
// kMostRepsPerSet, e.g. Rin2 = 75. Null or empty fields pass, and so does exactly 60.
bool frmPrint2::breaksFrameRules(db::Recordset& workList) const
{
    for (const char* field : {"Rin1", "Rin2", "Rin3"}) {
        const basic::Variant reps = workList.field(field);
        if (!reps.isNullOrEmpty() && reps.toDouble() > kMostRepsPerSet)
            return true;
    }
    return false;
}

} // namespace zuv::workout
