// The Floorly training feedback screen.
#include "trainer/workout/frm_print2_floorly.h"

#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/entry_boxes.h"
#include "trainer/records/records_evaluation.h"
#include "trainer/records/training_tables.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_notices.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace zuv::workout {

namespace {

using sheets::MakeLabel;
using sheets::PlaceTwips;

constexpr std::array<FramePlace, sheets::kFramesPerPage> kFrames{
    {{450, 1920, 10590, 3270}, {435, 5190, 10635, 3030}, {465, 8160, 10545, 3135}, {510, 11280, 10500, 3270}}};

const QString kInstruction = QStringLiteral("Please enter actual reps you could do.") + QString(8, QChar(0x3000));

} // namespace

// Unlike the gym sheet, the Floorly sheet passes an empty placeholder text.
frmPrint2Floorly::frmPrint2Floorly(trainer::RunState& run)
    : TrainingFeedback(run, {training::TrainingPlace::Floorly, sheets::kFloorlyPageCaptions, kFrames, QString(),
                             kInstruction,
                             QStringLiteral("Please enter reps you actually did. Tick a set done as directed.")})
{}

// Builds frame k's two set lines, a rest line under them and a free-text way-of-load box. There
// are no weight entries, and only reps are entered.
void frmPrint2Floorly::buildFrame(QFrame* frame, int k)
{
    buildRowHead(frame, k, {QStringLiteral("Reps"), 8300, 0, 800});
    PlaceTwips(MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("[Way of load]"), 9), 90, 1500, 1500, 250);
    auto* wayOfLoad = new QLineEdit(frame);
    wayOfLoad->setObjectName(arrayName(QStringLiteral("Text1"), k));
    PlaceTwips(wayOfLoad, 90, 1770, 3900, 360);
    ui::showFromStart(wayOfLoad);
    // The chart is the one the base placed in frame k, found by its name and index.
    ui::setPlainToolTip(control<ui::Chart>(QStringLiteral("MSChart1"), k),
                        QStringLiteral("ポイントは負荷を上げた時点から再出発となります"));
    // Numbered from 4 + k, so frame 0's is lblRUp4. It is never shown and only carries Tmethod
    // into rows_[k].
    auto* method = MakeLabel(frame, arrayName("lblRUp", 4 + k), {}, 9);
    method->hide();
    // Unlike the gym frame, this result label is given training::kFloorlyPointsCap.
    ui::Label* result = makeResultLabel(frame, k, training::kFloorlyPointsCap);

    // The captions differ only in case: frame 2 reads "1st set", the others "1st Set".
    const QString setCaption[2] = {k == 2 ? QStringLiteral("1st set") : QStringLiteral("1st Set"),
                                   QStringLiteral("2nd Set")};
    const QString countName[2] = {QStringLiteral("lblReps"), QStringLiteral("lblReps2")};
    std::array<QLabel*, 2> counts{};
    std::array<QLineEdit*, 2> reps{};
    for (int j = 0; j < 2; ++j) {
        const int top = 330 + j * 900;
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label3"), setCaption[j], 9), 7515, top, 750, 250);
        QLabel* count = sheets::MakeNumberLabel(frame, arrayName(countName[j], k), 14.25, true);
        PlaceTwips(count, 8300, top - 60, 600, 315);
        QCheckBox* check = makeAsDirectedBox(frame, QStringLiteral("Check%1").arg(j + 1), k);
        PlaceTwips(check, 7515, top + 330, 330, 330);
        QLineEdit* box = makeEntryBox(frame, QStringLiteral("txtRep%1In").arg(j + 1), k, 2);
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid red; }"));
        PlaceTwips(box, 8300, top + 300, 600, 360);
        // Repetitions are whole numbers; the box takes nothing else.
        common::InstallDigitKeyFilter(box, common::KeyFilterVariant::Digits);
        counts[std::size_t(j)] = count;
        reps[std::size_t(j)] = box;

        connect(check, &QCheckBox::clicked, this,
                [count, box](bool ticked) { box->setText(ticked ? count->text() : QStringLiteral("0")); });
        ui::onChange(box, [this, k] {
            // As on the gym sheet, edits evaluate the row only while takesChanges(k) allows it.
            if (takesChanges(k))
                evaluateRow(k);
        });
    }
    QLabel* rest = sheets::MakeNumberLabel(frame, arrayName("lblRest", k), 14.25);
    sheets::SetTextColour(rest, sheets::kSheetRed);
    PlaceTwips(rest, 8300, 2250, 600, 330);
    auto* restCaption = MakeLabel(frame, QStringLiteral("Label1"),
                                  k == 3 ? QStringLiteral("sec.rest") : QStringLiteral("sec. rest"), 9);
    sheets::SetTextColour(restCaption, sheets::kSheetRed);
    PlaceTwips(restCaption, 9000, 2310, 1100, 250);

    // Only the first set's prescribed count goes into the row, next to both reps boxes, the method
    // label and the result label.
    rows_[std::size_t(k)] = {reps[0], reps[1], counts[0], method, result};

    // Tmethod, R1, R2, Tbetween and Explanation fill the labels and the way-of-load box, and Rin1
    // and Rin2 fill the two entry boxes.
    bind(k, method, "Tmethod");
    bind(k, counts[0], "R1");
    bind(k, counts[1], "R2");
    bind(k, rest, "Tbetween");
    bind(k, wayOfLoad, "Explanation");
    bind(k, reps[0], "Rin1");
    bind(k, reps[1], "Rin2");
}

void frmPrint2Floorly::prescribe(db::Database& database)
{
    sheets::SheetPrescriptionNotices notices(host().services().messages);
    // The work list is opened here and the sets are worked out into it, with the notices going to
    // the host's message boxes.
    db::Recordset workList = database.openRecordset("11");
    training::prescribeFloorlySets(workList, training::PrescribingScreen::Other, notices);
}

void frmPrint2Floorly::evaluateRow(int k)
{
    // There is no reps cap here, unlike the gym sheet. The evaluation gets frame k's controls and
    // the message boxes.
    EvaluateFloorlyResultOn(rows_[std::size_t(k)], host().services().messages);
}

} // namespace zuv::workout
