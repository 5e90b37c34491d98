// The nutrition sheet frmPrint3: the day's nutrition direction as a
// printable page, the grams of protein, carbohydrate and fat of each of the
// eight meals above red boxes for what was actually eaten, and on request a
// list of the foods taken in a recent period (the food list of ml.mdb). Done
// ends the day through the end screen; Training goes back to the training
// sheet.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zuv::trainer {
struct RunState;
}

namespace zuv::sheets {

inline const QString kNutritionSheetScreen = QStringLiteral("frmPrint3");

class frmPrint3 : public ui::Screen {
    Q_OBJECT

public:
    explicit frmPrint3(trainer::RunState& run);
    ~frmPrint3() override;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void choosePeriod(int option);
    void done();
    void backToTraining();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Database> foods_;
    QPushButton* cmdBack_;
    QPushButton* cmdEnd_;
    QLabel* lblTitle_;
    QLabel* lblDate_;
    QGroupBox* frame1_;
    std::array<QRadioButton*, 5> option3_{};
    QTableWidget* dbGrid1_;
};

} // namespace zuv::sheets
