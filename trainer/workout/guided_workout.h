// What the gym and Floorly guided workouts share: the work list "11" of
// temp.mdb shown one exercise at a time through a navigator, the exercise
// counter, Back and Forward through the exercises and out to the stretch
// screens, the motion picture or the history chart of the exercise, the
// target muscle's picture, the prescription of the day's sets when the
// screen opens, and the day without an exercise. Each workout adds its set
// rows and its result rule.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "trainer/records/records_charts.h"
#include "trainer/records/training_arithmetic.h"
#include "trainer/workout/workout_rules.h"

#include <array>
#include <optional>
#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zuv::ui {
class Chart;
class DataControl;
class Label;
class PictureView;
struct Validation;
} // namespace zuv::ui
namespace zuv::trainer {
struct RunState;
class ScrollingInstructionLine;
} // namespace zuv::trainer
namespace zuv::training {
class PrescriptionNotices;
}

namespace zuv::workout {

// The tip of the history chart and of the values it explains: the points
// start again from the day the load was raised.
inline const QString kHistoryRestartTip = QString::fromUtf8("ポイントは負荷を上げた時点から再出発となります");

class GuidedWorkout : public ui::Screen {
    Q_OBJECT

public:
    GuidedWorkout(trainer::RunState& run, int widthTwips, int heightTwips);
    ~GuidedWorkout() override;

    // The shown exercise's place (from 0).
    int position() const { return position_; }

protected:
    void onLoad() override;
    void onUnload() override;

    // Binds the screen's own controls to fields of "11".
    virtual void bindFields(ui::DataControl& data) = 0;
    // Works out the day's sets into "11"; tells the count through notices.
    virtual void prescribe(db::Database& database, training::PrescriptionNotices& notices) = 0;
    // After the prescription, with the number of exercises (above 0).
    virtual void prescribed(int /*count*/) {}
    // Shows the result boxes and asks for the results on the instruction line.
    virtual void showResultEntry() = 0;
    // The first steps of each refresh of the exercise view.
    virtual void refreshing() {}
    // Another exercise is on screen (also the first one).
    virtual void exerciseShown() = 0;
    // The shown exercise is about to be left (a move, or the screen closing).
    virtual void leavingExercise() {}
    virtual training::HistoryChartRules chartRules() const = 0;
    // The label that tells the history starts again at a change of the way
    // of load; none on the gym workout.
    virtual QLabel* loadChangedLabel() const { return nullptr; }

    // A label's caption, sized to fit, at a place in twips.
    static void setCaptionAt(ui::Label* label, const QString& caption, int left, int top);
    // A white caption at a place in twips.
    ui::Label* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        double points = 9, bool bold = false);
    // A field of the shown row as text ("" for no value).
    std::string shownField(std::string_view field);
    // Shows the picture a field of the shown row names.
    void showFieldPicture(ui::PictureView* view, std::string_view field);
    // The exercise on screen has a history worth charting.
    bool hasChartableHistory();

    const training::RepetitionTable& repetitions() const { return repetitions_; }
    db::Recordset& history() { return *history_; }

    trainer::RunState& run_;
    QFrame* frame4_;
    ui::Label* lblTitle_;
    ui::Label* lblID_;
    ui::Label* lblName_;
    ui::Label* lblMaxAim_;
    ui::Label* lblMaxResult_;
    ui::Label* lblMaxResult1_;
    std::array<ui::Label*, 2> lblUp_{};
    ui::PictureView* brwWebBrowser_;
    ui::PictureView* ole2_;
    ui::Chart* msChart1_;
    ui::Label* label8_;
    std::array<QRadioButton*, 2> option1_{};
    ui::DataControl* data1_;
    QPushButton* command1_;
    QPushButton* cmdNext_;

private:
    void refreshExerciseView();
    void drawExerciseHistoryChart(const std::string& exercise);
    void validate(ui::Validation& v);
    void repositioned();
    // Whether the step was made: entries that could not be saved hold it.
    bool move(NavigatorMove to);
    // Tells, inside the handler of a move that failed, that the exercise's
    // entries stay on the screen unsaved, why and what to do.
    void tellUnsavedEntries();
    // The buttons' captions after a step made by them.
    void showStepCaptions();
    void forwardClicked();
    void backClicked();
    void motionChosen();
    void graphChosen();
    void sayRestDay();

    std::optional<db::Database> database_;
    std::optional<db::Recordset> history_;
    training::RepetitionTable repetitions_;
    trainer::ScrollingInstructionLine* instructionLine_;
    int rows_ = 0;
    int count_ = 0;
    int position_ = 0;
    int nextPosition_ = 0;
};

} // namespace zuv::workout
