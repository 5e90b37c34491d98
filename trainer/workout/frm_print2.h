// The gym training feedback screen frmPrint2: the last gym day's work list
// as a sheet of four exercises a page, where the user enters the weight and
// repetitions actually done in each of three sets (or ticks a set done as
// directed). Every entry works out the exercise's estimated one-repetition
// maximum into the row; "Nutrition" books the day and goes on to the
// nutrition feedback.
#pragma once

#include "trainer/workout/result_controls.h"
#include "trainer/workout/training_feedback.h"

namespace zuv::workout {

inline const QString kGymFeedbackScreen = QStringLiteral("frmPrint2");

// The most repetitions a set may report.
inline constexpr int kMostRepsPerSet = 60;

class frmPrint2 : public TrainingFeedback {
    Q_OBJECT

public:
    explicit frmPrint2(trainer::RunState& run);

protected:
    void buildFrame(QFrame* frame, int k) override;
    void prescribe(db::Database& database) override;
    void evaluateRow(int k) override;
    bool breaksFrameRules(db::Recordset& workList) const override;

private:
    std::array<GymResultControls, sheets::kFramesPerPage> rows_{};
    std::array<std::array<QLineEdit*, 3>, sheets::kFramesPerPage> repsBoxes_{};
};

} // namespace zuv::workout
