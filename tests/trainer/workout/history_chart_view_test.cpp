// Tests of the history charts on the screens' controls: the exercise chart
// of the guided workouts with its "Graph" option and restart label, by
// history and exercise ID.
#include "platform/db/database.h"
#include "platform/ui/chart.h"
#include "tests/support/chart_axes.h"
#include "tests/support/installation_folder.h"
#include "trainer/workout/history_chart_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

namespace zuv::workout {
namespace {

using basic::DateSerial;
using basic::Variant;

// Every test here draws through the same three controls, so each case of one test sees what the
// one before left on them.
class ExerciseChart : public ::testing::Test {
protected:
    ExerciseChart()
    {
        // Graph starts disabled and the restart label hidden, so a test can tell whether drawing
        // enabled or showed them, or left them as they were.
        graph.setEnabled(false);
        loadChanged.hide();
    }

    // A history of only these days of the exercise (the shipped rows go).
    void history(const std::vector<std::string>& cells)
    {
        // The table is emptied first, so only the given cells make up the history; an empty vector
        // leaves no row at all. The table loop in EveryResultOfAShortHistory relies on this.
        db.execute("DELETE FROM \"17\"");
        db::Recordset rs = db.openRecordset("17");
        // Each cell gets its own day, counting up from the first of the month, so the cells' order
        // is the history's date order.
        int day = 1;
        for (const std::string& cell : cells) {
            rs.addNew();
            rs.setField("Date", Variant(DateSerial(2026, 3, day++)));
            rs.setField(kExercise, Variant(cell));
            rs.update();
        }
    }

    // A fresh recordset is opened on each call, so it holds the rows history() has just written.
    // The gym chart is given nullptr in place of the restart label.
    void draw(const QString& id, training::HistoryChartRules rules, QLabel* restart)
    {
        db::Recordset rs = db.openRecordset("17");
        DrawExerciseHistoryChart({&chart, &graph, restart}, rs, kExercise, id, rules);
    }

    // The same column name is written by history() and read by the chart.
    const std::string kExercise = "(FL)Push-up";
    // The folder is declared before the database, so it exists when the database's initializer
    // opens temp.mdb in it.
    test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    ui::Chart chart;
    QRadioButton graph;
    QLabel loadChanged;
};

TEST_F(ExerciseChart, DrawnFromTheNewestRestartWithGraphEnabled)
{
    // Only the second and third days are charted: row 1 holds the second day's 28, and row 2
    // carries the third day's label. The trailing "0" day draws no row.
    history({" 25/30", " 28/Y", " 31/30", "0"});
    draw(QStringLiteral("12"), training::kFloorlyWorkoutChart, &loadChanged);
    EXPECT_FALSE(chart.isHidden());
    EXPECT_TRUE(graph.isEnabled());
    EXPECT_FALSE(loadChanged.isHidden()) << "the history starts again at the load change";
    EXPECT_EQ(chart.rowCount(), 2);
    EXPECT_EQ(chart.data(1, 1), 28);
    EXPECT_EQ(chart.rowLabel(2), QStringLiteral("3/3"));

    // The gym chart walks the whole column and has no restart label.
    history({" 60/Straight", " 1250/Straight"});
    draw(QStringLiteral("12"), training::kGymWorkoutChart, nullptr);
    // The second gym result, 1250, is drawn as 100.
    EXPECT_EQ(chart.data(2, 1), 100);
}

TEST_F(ExerciseChart, NothingDrawnLeavesOrDisablesGraph)
{
    // Two days of "0" give no chart at all, so nothing is shown or enabled.
    history({"0", "0"});
    draw(QStringLiteral("12"), training::kFloorlyWorkoutChart, &loadChanged);
    EXPECT_TRUE(chart.isHidden());
    EXPECT_TRUE(loadChanged.isHidden());
    EXPECT_FALSE(graph.isEnabled()) << "as the caller left it";

    history({" 25/30"});
    draw(kUnchartedExerciseId, training::kFloorlyWorkoutChart, &loadChanged);
    EXPECT_TRUE(chart.isHidden()) << "exercise 200 is never charted";

    graph.setEnabled(true);
    history({});
    draw(QStringLiteral("12"), training::kFloorlyWorkoutChart, &loadChanged);
    EXPECT_TRUE(chart.isHidden());
    EXPECT_FALSE(graph.isEnabled()) << "an empty history disables Graph";
}

TEST_F(ExerciseChart, EveryResultOfAShortHistoryStandsWithinTheDrawnAxis)
{
    struct Case {
        const char* what;
        std::vector<std::string> cells;
        training::HistoryChartRules rules;
    };
    // Each case pairs a history with the chart rules to draw it with. The fixture is reused from
    // case to case, so it is history()'s wipe that keeps the cases apart.
    const Case cases[] = {
        {"a day of no repetitions among others", {" 0/30", " 25/30", " 28/30"}, training::kFloorlyWorkoutChart},
        {"a result that rounds to 0 last", {" 60/Straight", "0", " 0.4/Pyramid"}, training::kGymWorkoutChart},
        {"results of 0 only", {" 0/30", " 0/30"}, training::kFloorlyWorkoutChart},
        {"a capped result", {" 60/Straight", " 1250/Straight", " 62.5/Straight"}, training::kGymWorkoutChart},
        {"after a restart", {" 25/30", " 28/Y", " 31/30", "0"}, training::kFloorlyWorkoutChart},
        {"one result", {"0", " 40/Straight"}, training::kGymWorkoutChart},
    };
    for (const Case& c : cases) {
        // The trace puts the case's description on any failure inside this pass of the loop.
        SCOPED_TRACE(c.what);
        history(c.cells);
        draw(QStringLiteral("12"), c.rules, &loadChanged);
        ASSERT_FALSE(chart.isHidden());
        EXPECT_EQ(test::PointsOutsideTheirAxes(chart), "");
    }
}

TEST(LoadChangesCaption, CountsTheTimes)
{
    EXPECT_EQ(LoadChangesCaption(3), QStringLiteral("You've changed the load 3 times so far for this exercise"));
}

} // namespace
} // namespace zuv::workout
