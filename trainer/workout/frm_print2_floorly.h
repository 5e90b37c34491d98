// The Floorly training feedback screen frmPrint2Floorly: the last Floorly
// day's work list as a sheet of four exercises a page, where the user
// enters the repetitions actually done in the two sets (or ticks a set done
// as directed) and may change an exercise's way of load. Every entry works
// out the exercise's points into the row; "Nutrition" books the day, the
// ways of load with it, and goes on to the nutrition feedback.
#pragma once

#include "trainer/workout/result_controls.h"
#include "trainer/workout/training_feedback.h"

namespace zuv::workout {

inline const QString kFloorlyFeedbackScreen = QStringLiteral("frmPrint2Floorly");

class frmPrint2Floorly : public TrainingFeedback {
    Q_OBJECT

public:
    explicit frmPrint2Floorly(trainer::RunState& run);

protected:
    void buildFrame(QFrame* frame, int k) override;
    void prescribe(db::Database& database) override;
    void evaluateRow(int k) override;

private:
    std::array<FloorlyResultControls, sheets::kFramesPerPage> rows_{};
};

} // namespace zuv::workout
