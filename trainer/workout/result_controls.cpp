// The result evaluation on a screen's controls; see result_controls.h.
#include "trainer/workout/result_controls.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_boxes.h"
#include "trainer/records/records_evaluation.h"

#include <QLabel>
#include <QLineEdit>

namespace zuv::workout {

std::string textOf(const QLabel* label)
{
    return label->text().toStdString();
}

namespace {

std::string textOf(const QLineEdit* box)
{
    return box->text().toStdString();
}

} // namespace

// Reads the unit, the expected maximum, and each set's entered and prescribed texts off the
// controls, then writes the evaluated text into the result label; the evaluation works only on
// these strings.
void EvaluateGymResultOn(const GymResultControls& c, const training::RepetitionTable& repetitions)
{
    training::GymEntryTexts entries;
    entries.unit = textOf(c.unit);
    for (std::size_t i = 0; i < entries.sets.size(); ++i)
        entries.sets[i] = {textOf(c.weights[i]), textOf(c.reps[i]), textOf(c.prescribedWeights[i]),
                           textOf(c.prescribedReps[i])};
    entries.expectedOneRepMax = textOf(c.expectedMax);
    c.result->setText(QString::fromStdString(training::evaluateGymResult(entries, repetitions)));
}

// The points go into the result label first. The fewer-reps advice then follows as a message with
// an empty title, only when the evaluation asks for it.
void EvaluateFloorlyResultOn(const FloorlyResultControls& c, ui::MessageBoxes& messages)
{
    const training::FloorlyResult result = training::evaluateFloorlyResult(
        {textOf(c.reps1), textOf(c.reps2), textOf(c.prescribedReps1), textOf(c.setMethod)});
    c.result->setText(QString::fromStdString(result.points));
    if (result.adviseFewerReps)
        messages.inform(QString::fromUtf8(training::kFewerRepsAdvice.data(), int(training::kFewerRepsAdvice.size())),
                        QString());
}

// Installs a change handler that rewrites the label with its cut text, so text set from anywhere
// is cut again with the same cap.
void KeepResultCut(ui::Label* result, std::optional<double> cap)
{
    ui::onChange(result, [result, cap] {
        result->setText(QString::fromStdString(training::cutResultText(result->text().toStdString(), cap)));
    });
}

} // namespace zuv::workout
