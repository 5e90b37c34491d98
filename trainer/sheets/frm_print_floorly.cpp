// The Floorly training sheet.
#include "trainer/sheets/frm_print_floorly.h"

#include "platform/ui/chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen_host.h"
#include "trainer/records/training_tables.h"
#include "trainer/sheets/sheet_look.h"
#include "trainer/sheets/sheet_notices.h"

#include <QFrame>
#include <QLabel>

namespace zuv::sheets {

// The page captions and the write-in prompt go to TrainingSheet, which builds the pages and calls
// buildFrame, showRow and prescribe below.
frmPrintFloorly::frmPrintFloorly(trainer::RunState& run)
    : TrainingSheet(run, kFloorlyPageCaptions, QStringLiteral("Please write reps you could actually do today."))
{}

// Builds frame i; each filled control is named with arrayName so that showRow can find it again by
// the same name through control<QLabel>.
void frmPrintFloorly::buildFrame(QFrame* frame, int i)
{
    auto* name = MakeLabel(frame, arrayName("lblExName", i), {}, 14.25, true);
    name->setStyleSheet(QStringLiteral("QLabel { background: #E0E0E0; border: 1px solid black; }"));
    PlaceTwips(name, 90, 180, 7260, 360);
    PlaceTwips(MakeLabel(frame, arrayName("Label6", i), QStringLiteral("ID"), 9), 90, 615, 300, 250);
    PlaceTwips(MakeLabel(frame, arrayName("lblID", i), {}, 15.75, true), 400, 510, 1000, 400);
    auto* muscle = MakeLabel(frame, arrayName("lblMuscle", i), {}, 12, true);
    muscle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(muscle, 1545, 930, 2505, 330);
    PlaceTwips(MakePictureBox(frame, arrayName("OLE1", i)), 165, 945, 1410, 1395);
    PlaceTwips(MakePictureBox(frame, arrayName("OLE2", i)), 2535, 1215, 1500, 1575);
    // The way of load takes the room under the picture down to the frame's
    // foot: three lines of it.
    PlaceTwips(MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("[Way of load]"), 9), 165, 2350, 1200, 250);
    auto* way = MakeLabel(frame, arrayName("lblRUp", i), {}, 9);
    way->setWordWrap(true);
    way->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(way, 165, 2580, 3900, 580);
    // The chart is not made here; it is looked up in the frame by its indexed name, and only its
    // tooltip is set.
    ui::setPlainToolTip(frame->findChild<ui::Chart*>(arrayName("MSChart1", i)),
                        QStringLiteral("ポイントは負荷を上げた時点から再出発となります"));
    // The column headings appear on the first frame only, both under the one name Label5.
    if (i == 0) {
        for (const auto& [caption, left, top] :
             {std::tuple{QStringLiteral("Target Part"), 2295, 620}, std::tuple{QStringLiteral("Reps"), 8900, 0}}) {
            QLabel* heading = MakeLabel(frame, QStringLiteral("Label5"), caption, 9.75);
            QFont underlined = heading->font();
            underlined.setUnderline(true);
            heading->setFont(underlined);
            PlaceTwips(heading, left, top, 1500, 280);
        }
    }

    // The set and rest captions vary by frame: frame 2 reads "1st set" and frame 3 "sec.rest".
    const QString firstSet = i == 2 ? QStringLiteral("1st set") : QStringLiteral("1st Set");
    const QString restUnit = i == 3 ? QStringLiteral("sec.rest") : QStringLiteral("sec. rest");
    struct Place {
        QString caption;
        QString name;
        int top;
    };
    // Each set has its caption 60 twips below its top, the reps number at the top and the red
    // write-in box 390 below, so the second set's box starts at 1800 + 390 = 2190.
    const Place sets[] = {{firstSet, arrayName("lblReps", i), 300},
                          {QStringLiteral("2nd Set"), arrayName("lblReps2", i), 1800}};
    for (const Place& s : sets) {
        PlaceTwips(MakeLabel(frame, QStringLiteral("Label3"), s.caption, 12), 7700, s.top + 60, 1100, 300);
        PlaceTwips(MakeNumberLabel(frame, s.name, 14.25, true), 8900, s.top, 600, 360);
        PlaceTwips(MakeBox(frame, QStringLiteral("Shape1"), kSheetRed, 2), 8900, s.top + 390, 600, 405);
    }
    QLabel* rest = MakeNumberLabel(frame, arrayName("lblRest", i), 14.25);
    SetTextColour(rest, kSheetRed);
    PlaceTwips(rest, 8300, 1250, 600, 330);
    QLabel* unit = MakeLabel(frame, arrayName("Label1", i), restUnit, 9);
    SetTextColour(unit, kSheetRed);
    PlaceTwips(unit, 8950, 1300, 900, 250);
}

// Fills frame i from one row: Tname, ID and TargetPart as text, R1 and R2 as the two sets' reps,
// Tbetween as the rest, and the two picture files.
void frmPrintFloorly::showRow(int i, const db::Recordset& row)
{
    auto set = [this](const QString& name, const basic::Variant& value) {
        control<QLabel>(name)->setText(FieldCaption(value));
    };
    set(arrayName("lblExName", i), row.field("Tname"));
    set(arrayName("lblID", i), row.field("ID"));
    set(arrayName("lblMuscle", i), row.field("TargetPart"));
    // SetFittedText is used for the explanation, which has three lines of room above the frame's
    // foot.
    SetFittedText(control<QLabel>(arrayName("lblRUp", i)), FieldCaption(row.field("Explanation")));
    set(arrayName("lblReps", i), row.field("R1"));
    set(arrayName("lblReps2", i), row.field("R2"));
    set(arrayName("lblRest", i), row.field("Tbetween"));
    ShowPicture(control<QLabel>(arrayName("OLE1", i)), pictureFile(row.field("pict")));
    ShowPicture(control<QLabel>(arrayName("OLE2", i)), pictureFile(row.field("pictWhite")));
}

// Only the work list "11" is opened and changed; notices from prescribeFloorlySets are shown
// through the host's message boxes.
void frmPrintFloorly::prescribe(db::Database& db)
{
    SheetPrescriptionNotices notices(host().services().messages);
    db::Recordset workList = db.openRecordset("11");
    training::prescribeFloorlySets(workList, training::PrescribingScreen::Other, notices);
}

} // namespace zuv::sheets
