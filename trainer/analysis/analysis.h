// The analysis screen, the last step of the daily intake: it shows the
// day's choices (training place, training mode, speed of change, diet goal,
// more meals a day, no training today) preset from the stored settings and
// stores each choice the moment it is made. Its Forward stores the choices
// shown once more, so the run never reads one a click could not store, then
// runs the day's direction and hands the day on to a sheet or to the meal
// schedule.
#pragma once

#include "direction_run.h"

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <QElapsedTimer>

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer

namespace zuv::analysis {

class analysis : public ui::Screen, private RunView, private direction::AnalysisLogView {
    Q_OBJECT

public:
    // The log's pacing is the user's steady one unless a caller (a test that
    // lives many days) brings its own.
    explicit analysis(trainer::RunState& run, std::unique_ptr<direction::LogPacing> pacing = nullptr);
    ~analysis() override;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void presetChoices();
    void storeShownChoices();
    void optionClicked(QButtonGroup* group, const QString& choice);
    void runDirection();
    DayChoices dayChoices() const;
    void goOnTo(RunExit exit);

    // RunView
    void paintRecoveryLabel(int labelIndex, std::optional<direction::PaletteColour> colour) override;
    void restRecoveryMarker() override;
    void inform(std::string_view message) override;
    bool askYesNo(std::string_view prompt, std::string_view title) override;
    // AnalysisLogView
    void showLogText(const std::string& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgressPosition(int position) override;

    trainer::RunState& run_;
    std::optional<db::Database> database_;
    std::optional<db::Database> pictures_;
    std::unique_ptr<direction::LogPacing> pacing_;
    static constexpr qint64 kLogFrameMs = 40;
    QElapsedTimer logPainted_;

    QButtonGroup* oOMode_;
    QButtonGroup* oBMode_;
    QButtonGroup* oCMode_;
    QButtonGroup* oDMode_;
    QButtonGroup* oRMode_;
    QCheckBox* chkTOff_;
    std::array<QLabel*, 20> labels_{}; // Label2(1..19); 0 unused
    QLabel* imgRecovery_;
    QLabel* lblAnalysis_;
    QProgressBar* progressBar1_;
    QPushButton* cmdNext_;
    QPushButton* command1_;
    trainer::ScrollingInstructionLine* timer4_;
};

} // namespace zuv::analysis
