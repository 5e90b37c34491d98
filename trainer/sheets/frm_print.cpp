// The gym training sheet.
#include "trainer/sheets/frm_print.h"

#include "platform/ui/screen_host.h"
#include "trainer/frame/run_state.h"
#include "trainer/sheets/gym_sheet.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_notices.h"

#include <QFrame>
#include <QLabel>

namespace zuv::sheets {

namespace {

// The three sets of frame i: the indexes of their weight and repetition
// labels, the rows of "11" they show, and their places in the frame.
struct SetPlace {
    // The array index shared by the set's lblWeight and lblReps labels; the index scheme is traced
    // at the table in buildFrame.
    int index;
    const char* weightField;
    const char* repsField;
    int captionTop;
    int valueTop;
};

} // namespace

// The re-print seat gets its own page captions. The warm-up note is kept in exerciseNotes_ along
// with the other notes of the sheet.
frmPrint::frmPrint(trainer::RunState& run)
    : TrainingSheet(run, run.sheetSeat == trainer::SheetSeat::Reprint ? kReprintGymPageCaptions : kGymPageCaptions,
                    QStringLiteral("Please write weight and reps you could actually do today."))
{
    auto* warmUp =
        MakeLabel(this, QStringLiteral("Label8(0)"),
                  QStringLiteral("Please do warmup-set with 50% weight of the first set for 10 Reps."), 9.75);
    SetTextColour(warmUp, kSheetRed);
    PlaceTwips(warmUp, 5925, 1605, 5300, 300);
    exerciseNotes_.push_back(warmUp);
}

// Every control that showRow fills is named through arrayName with the same name and index used
// there, since showRow finds them only by that pair. Positions and sizes are in twips.
void frmPrint::buildFrame(QFrame* frame, int i)
{
    noGraph_[std::size_t(i)]->setText(GymNoGraphText(i));

    auto* name = MakeLabel(frame, arrayName("lblExName", i), {}, 14.25, true);
    name->setStyleSheet(QStringLiteral("QLabel { background: #E0E0E0; border: 1px solid black; }"));
    PlaceTwips(name, 90, 180, 7260, 360);
    PlaceTwips(MakeLabel(frame, arrayName("Label6", i), QStringLiteral("ID"), 9), 90, 615, 300, 250);
    PlaceTwips(MakeLabel(frame, arrayName("lblID", i), {}, 15.75, true), 400, 510, 1000, 400);
    auto* muscle = MakeLabel(frame, arrayName("lblMuscle", i), {}, 12, true);
    PlaceTwips(muscle, 1545, 930, 2505, 330);
    PlaceTwips(MakePictureBox(frame, arrayName("OLE1", i)), 165, 945, 1410, 1395);
    PlaceTwips(MakePictureBox(frame, arrayName("OLE2", i)), 2535, 1215, 1500, 1575);
    // The re-print tool names the set method in full and marks the sets of
    // its first row as the direction.
    const bool reprint = run_.sheetSeat == trainer::SheetSeat::Reprint;
    PlaceTwips(MakeLabel(frame, QStringLiteral("Label2"),
                         reprint ? QStringLiteral("Set-Methodology") : QStringLiteral("Method"), 12),
               165, 2595, reprint ? 1700 : 850, 330);
    PlaceTwips(MakeLabel(frame, arrayName("lblRUp", i), {}, 12), reprint ? 1900 : 1020, 2535, 2000, 330);
    // Only frame 0 carries the direction mark and, below, the two underlined headings.
    if (reprint && i == 0)
        PlaceTwips(MakeLabel(frame, QStringLiteral("lblDirection"), QStringLiteral("[Direction]"), 9), 7515, 0, 800,
                   240);
    PlaceTwips(MakeLabel(frame, arrayName("lblMeasure", i), {}, 9), 8325, 225, 1620, 240);
    if (i == 0) {
        for (const auto& [caption, left] : {std::pair{QStringLiteral("Target Part"), 2295},
                                            std::pair{QStringLiteral("Change of 1RM(estimation, kg) "), 4335}}) {
            QLabel* heading = MakeLabel(frame, QStringLiteral("Label5"), caption, 9.75);
            QFont underlined = heading->font();
            underlined.setUnderline(true);
            heading->setFont(underlined);
            PlaceTwips(heading, left, 620, 3000, 280);
        }
    }

    // For frame i, sets 1 and 2 use 2i and 2i+1 and set 3 uses 8+i; frame 1 gets 2, 3 and 9.
    // Indexes of different frames stay apart while i is below 4, as 2i+1 then stays below 8.
    const SetPlace sets[] = {
        {2 * i, "S1", "R1", 510, 450}, {2 * i + 1, "S2", "R2", 1590, 1440}, {8 + i, "S3", "R3", 2760, 2460}};
    for (int k = 0; k < 3; ++k) {
        const SetPlace& s = sets[k];
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("Set %1").arg(k + 1), 9), 7515,
                   s.captionTop, 800, 250);
        PlaceTwips(MakeNumberLabel(frame, arrayName("lblWeight", s.index), 14.25, true), 8355, s.valueTop, 800, 315);
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label7"), QStringLiteral("X"), 12), 9300, s.valueTop, 300, 315);
        PlaceTwips(MakeNumberLabel(frame, arrayName("lblReps", s.index), 14.25, true), 9720, s.valueTop, 405, 315);
        // Both red boxes sit just under their value, with matching right edges: 8450 + 705 = 8355
        // + 800 = 9155, and 9720 + 405 for the repetitions.
        PlaceTwips(MakeBox(frame, QStringLiteral("Shape1"), kSheetRed, 2), 8450, s.valueTop + 315, 705, 390);
        PlaceTwips(MakeBox(frame, QStringLiteral("Shape1"), kSheetRed, 2), 9720, s.valueTop + 315, 405, 390);
    }
    // Each frame shows two rest labels, index i at top 1200 and index i+4 at top 2235; showRow
    // fills both from the same Tbetween field.
    for (const auto& [index, top] : {std::pair{i, 1200}, std::pair{i + 4, 2235}}) {
        QLabel* rest = MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Rest"), 9);
        SetTextColour(rest, kSheetRed);
        PlaceTwips(rest, 8970, top, 500, 250);
        QLabel* seconds = MakeNumberLabel(frame, arrayName("lblRest", index), 14.25);
        SetTextColour(seconds, kSheetRed);
        PlaceTwips(seconds, 9400, top - 60, 550, 330);
        QLabel* unit = MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("sec."), 9);
        SetTextColour(unit, kSheetRed);
        PlaceTwips(unit, 9990, top, 450, 250);
    }
}

// Every label gets its field through FieldCaption, with the same weight and repetition indexes
// that buildFrame gave its labels.
void frmPrint::showRow(int i, const db::Recordset& row)
{
    auto set = [this](const QString& name, const basic::Variant& value) {
        control<QLabel>(name)->setText(FieldCaption(value));
    };
    set(arrayName("lblExName", i), row.field("Tname"));
    set(arrayName("lblID", i), row.field("ID"));
    set(arrayName("lblMuscle", i), row.field("TargetPart"));
    set(arrayName("lblRUp", i), row.field("Tmethod"));
    set(arrayName("lblMeasure", i), row.field("MeasureW"));
    set(arrayName("lblWeight", 2 * i), row.field("S1"));
    set(arrayName("lblReps", 2 * i), row.field("R1"));
    set(arrayName("lblWeight", 2 * i + 1), row.field("S2"));
    set(arrayName("lblReps", 2 * i + 1), row.field("R2"));
    set(arrayName("lblWeight", 8 + i), row.field("S3"));
    set(arrayName("lblReps", 8 + i), row.field("R3"));
    set(arrayName("lblRest", i), row.field("Tbetween"));
    set(arrayName("lblRest", i + 4), row.field("Tbetween"));
    // The two picture boxes take the files named in the row's pict and pictWhite fields, resolved
    // through pictureFile.
    ShowPicture(control<QLabel>(arrayName("OLE1", i)), pictureFile(row.field("pict")));
    ShowPicture(control<QLabel>(arrayName("OLE2", i)), pictureFile(row.field("pictWhite")));
}

// The re-print seat prescribes weights uncut, while the day cuts them to one decimal. A false
// result from PrescribeGymSheet means the handheld's list is shorter than the sheet's, and that is
// told once here.
void frmPrint::prescribe(db::Database& db)
{
    SheetPrescriptionNotices notices(host().services().messages);
    const training::WeightCut cut =
        run_.sheetSeat == trainer::SheetSeat::Reprint ? training::WeightCut::None : training::WeightCut::OneDecimal;
    if (!PrescribeGymSheet(db, notices, cut)) {
        host().services().messages.inform(
            QStringLiteral("The handheld's copy of today's exercises is shorter than the list on this sheet. "
                           "Exercises beyond it are not sent to the handheld."));
    }
}

} // namespace zuv::sheets
