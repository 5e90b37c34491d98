// The weight-and-waist screen, the second intake screen: the day's body
// weight (checked against a plausible range for the user's unit) and waist
// into the day's row of "3", with both histories in one chart. Its Forward
// leads to the weekly body-size screen when that is due, else straight to
// the muscular-pain screen.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuv::ui {
class Chart;
}
namespace zuv::trainer {
struct RunState;
}

namespace zuv::intake {

class GetObjectiveData : public ui::Screen {
    Q_OBJECT

public:
    explicit GetObjectiveData(trainer::RunState& run);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void RefreshWeightForward();
    bool CheckWeightRange();
    bool IsBodySizeDue();
    void DrawMeasurementChart();
    void focusBox(QLineEdit* box);
    void forward();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Recordset> condition_;
    std::optional<db::Recordset> settings_;
    std::optional<db::Recordset> bodySize_;

    QLineEdit* txtWeight_;
    QLineEdit* txtFat_;
    QLabel* lblMeasure0_;
    QLabel* lblMeasure1_;
    QLabel* lblName_;
    QLineEdit* txtM1_;
    QLineEdit* txtM2_;
    ui::Chart* msChart1_;
    QPushButton* cmdNext_;
    QPushButton* command1_;
};

} // namespace zuv::intake
