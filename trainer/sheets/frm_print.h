// The gym training sheet frmPrint: the day's gym direction as a printable
// page of four exercises, with a second page for exercises five to eight.
// For each exercise the name, ID, target muscle, the two pictures, the set
// method, the history chart and three sets of weight x repetitions with the
// rest between them, each above an empty box for what was actually done.
// Its load works out every set of the day into the work list and the
// handheld's copy of it.
#pragma once

#include "trainer/sheets/training_sheet.h"

namespace zuv::sheets {

inline const QString kGymSheetScreen = QStringLiteral("frmPrint");

class frmPrint : public TrainingSheet {
    Q_OBJECT

public:
    explicit frmPrint(trainer::RunState& run);

protected:
    void buildFrame(QFrame* frame, int i) override;
    void showRow(int i, const db::Recordset& row) override;
    void prescribe(db::Database& db) override;
};

} // namespace zuv::sheets
