// The guided gym workout ShowWorkout3: for the exercise shown, its target
// muscle, set method, warm-up set, the three prescribed sets with their
// rests, and boxes for the weight and repetitions actually done; the
// one-repetition maximum those give is worked out at every keystroke and
// stored with the exercise.
#pragma once

#include "trainer/workout/guided_workout.h"

class QLineEdit;

namespace zuv::workout {

class ShowWorkout3 : public GuidedWorkout {
    Q_OBJECT

public:
    explicit ShowWorkout3(trainer::RunState& run);

protected:
    void bindFields(ui::DataControl& data) override;
    void prescribe(db::Database& database, training::PrescriptionNotices& notices) override;
    void showResultEntry() override;
    void refreshing() override;
    void exerciseShown() override;
    training::HistoryChartRules chartRules() const override;

private:
    void evaluate();

    std::array<QLineEdit*, 3> txtSetIn_{};
    std::array<QLineEdit*, 3> txtRepIn_{};
    std::array<ui::Label*, 3> lblSetOut_{};
    std::array<ui::Label*, 3> lblRepOut_{};
    std::array<ui::Label*, 3> lblMeasure_{};
    std::array<ui::Label*, 2> lblSetBreak_{};
    ui::Label* lblPart_;
    ui::Label* lblRUp_;
    ui::Label* lblWarmUp_;
    ui::Label* lblNum1_;
    ui::Label* lblNum2_;
    ui::PictureView* ole1_;
};

} // namespace zuv::workout
