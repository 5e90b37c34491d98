// The Floorly training sheet frmPrintFloorly: the printable direction of a
// training day at home without equipment. For each exercise the repetitions
// of two sets with the rest between them, the way of load, the two pictures
// and the history chart. Its load turns each row's working repetitions into
// the two sets; the handheld's work list is not touched.
#pragma once

#include "trainer/sheets/training_sheet.h"

namespace zuv::sheets {

inline const QString kFloorlySheetScreen = QStringLiteral("frmPrintFloorly");

class frmPrintFloorly : public TrainingSheet {
    Q_OBJECT

public:
    explicit frmPrintFloorly(trainer::RunState& run);

protected:
    void buildFrame(QFrame* frame, int i) override;
    void showRow(int i, const db::Recordset& row) override;
    void prescribe(db::Database& db) override;
};

} // namespace zuv::sheets
