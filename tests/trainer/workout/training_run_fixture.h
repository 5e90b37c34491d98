// The main program on its training-only route ("GoTR" in the settings row)
// with scripted services and a fixed today, over a fresh installation whose
// work list and training history each test writes.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/data_control.h"
#include "tests/trainer/frame/trainer_fixture.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace zuv::test {

// One row of the work list "11".
struct WorkRow {
    int id;
    std::string name;
    float weight;
    std::string method;
    std::string unit = "kg(kilogram)";
};

class TrainingRunFixture : public TrainerFixture {
protected:
    TrainingRunFixture();

    // Replaces the work list of temp.mdb.
    void setWorkList(const std::vector<WorkRow>& rows);
    // Adds a history day ("17") with the exercise's cell.
    void addHistoryDay(basic::Date date, const std::string& exercise, const std::string& cell);
    // A field of row `row` (from 0) of "11" in temp.mdb.
    basic::Variant workField(int row, std::string_view field);

    // Starts the program on the training route at the given place.
    void startRun(bool floorly);
    // From the warm-up into the workout (answering Yes).
    void intoWorkout();

    ui::Screen* screen(const QString& name) const;
    QString caption(const QString& screen, const QString& name) const;
    QLineEdit* box(const QString& screen, const QString& name) const;
    ui::DataControl* navigator(const QString& screen) const;
    // A mouse click on the named button as the window system delivers it.
    void click(const QString& screen, const QString& name);
    void type(const QString& screen, const QString& name, const QString& text);
    bool stepIsYellow(int index) const;
};

} // namespace zuv::test
