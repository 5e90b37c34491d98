// The guided Floorly workout ShowWorkoutFloorly: training without
// equipment, two sets of repetitions per exercise counted as points. The
// repetitions typed for an exercise are kept for the whole run and shown
// again whenever the exercise comes back; a tick marks that the way of load
// was changed, and the new way of load is typed beneath it.
#pragma once

#include "trainer/workout/guided_workout.h"

class QCheckBox;
class QLineEdit;

namespace zuv::workout {

class ShowWorkoutFloorly : public GuidedWorkout {
    Q_OBJECT

public:
    explicit ShowWorkoutFloorly(trainer::RunState& run);

protected:
    void bindFields(ui::DataControl& data) override;
    void prescribe(db::Database& database, training::PrescriptionNotices& notices) override;
    void prescribed(int count) override;
    void showResultEntry() override;
    void refreshing() override;
    void exerciseShown() override;
    void leavingExercise() override;
    training::HistoryChartRules chartRules() const override;
    QLabel* loadChangedLabel() const override;

private:
    void evaluate();
    void checkUpClicked();
    int32_t shownId() const;

    std::array<QLineEdit*, 2> txtRepIn_{};
    std::array<ui::Label*, 2> lblRepOut_{};
    std::array<ui::Label*, 2> lblNum_{};
    ui::Label* label2_;
    ui::Label* lblRUp_;
    ui::Label* lblSetBreak_;
    ui::Label* lblMaxResult3_;
    ui::Label* lblUpHist_;
    ui::Label* hint_;
    QCheckBox* checkUp_;
    QLineEdit* txtWhatWeight_;
};

} // namespace zuv::workout
