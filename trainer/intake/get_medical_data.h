// The basic-condition screen, the first intake screen of a direction day:
// today's body temperature, resting pulse and symptoms into the day's row of
// "3", with a pulse-count clock and the history of temperature or pulse in a
// chart under the entry boxes.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_timer.h"
#include "trainer/intake/intake_rules.h"

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zuv::ui {
class Chart;
}
namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::intake {

class GetMedicalData : public ui::Screen {
    Q_OBJECT

public:
    explicit GetMedicalData(trainer::RunState& run);
    ~GetMedicalData() override;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void refreshForward();
    void drawChart(const char* field);
    void startPulseClock();
    void pulseTick();
    void save();

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Recordset> condition_;
    PulseClock clock_;

    QGroupBox* f3_;
    QLineEdit* txtPTemp_;
    QLabel* lblEg3_;
    QLineEdit* txtPulse_;
    std::array<QCheckBox*, 18> symptoms_{};
    QPushButton* command2_;
    QProgressBar* progressBar1_;
    QLineEdit* txt60sec_;
    QLabel* image2_;
    QLabel* lblName_;
    ui::Chart* msChart1_;
    QPushButton* cmdNext_;
    ui::ScreenTimer* timer1_;
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::intake
