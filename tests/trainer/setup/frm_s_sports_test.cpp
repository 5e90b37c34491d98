// The muscle selection by sport, inside the setup and alone: the stored
// sport opens the screen, a sport ticks its groups and stores its
// priority, "modified" brings back the stored boxes, the "Option" rows are
// appended once, and closing stores the groups and the candidates.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "trainer/setup/muscle_selection.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace zuv::setup::test {
namespace {

// Fixture for the sport screen: radio buttons of the "oS" array by index, the checked state of the
// "cM" boxes, and one row of table "31" looked up by its name field.
class SportScreen : public SetupRun {
protected:
    QRadioButton* sport(int k) const { return control<QRadioButton>(QStringLiteral("oS"), k); }
    // Reads all kMuscleBoxCount "cM" boxes into a MuscleBoxes array in index order, so the result
    // compares directly with SportPreset or with an array built by hand.
    MuscleBoxes shownBoxes() const
    {
        MuscleBoxes boxes{};
        for (int i = 0; i < kMuscleBoxCount; ++i)
            boxes[std::size_t(i)] = control<QCheckBox>(QStringLiteral("cM"), i)->isChecked();
        return boxes;
    }
    // Opens table "31" and moves to the first row whose name matches; the name is pasted between
    // single quotes into the filter, so it must not contain a quote itself.
    db::Recordset muscleRow(db::Database& db, const char* name)
    {
        db::Recordset rows = db.openRecordset("31");
        rows.findFirst(std::string("name = '") + name + "'");
        return rows;
    }
};

// In the setup, the first visit shows sport 19 ticked, with the boxes equal to that sport's
// preset, and leaves table "31" with 23 rows.
TEST_F(SportScreen, FirstVisitShowsTheStoredSportAndAppendsTheOptionRows)
{
    load("FrmSSports");
    EXPECT_TRUE(yellow(2));
    EXPECT_TRUE(sport(19)->isChecked());
    EXPECT_EQ(shownBoxes(), SportPreset(19));
    db::Database db = master();
    db::Recordset rows = db.openRecordset("31");
    // After the first visit the table holds 23 rows, and the last of them is the appended "Option"
    // row with Order 24.
    ASSERT_EQ(rows.recordCount(), 23);
    rows.moveLast();
    EXPECT_EQ(rows.field("name").toString(), "Option");
    EXPECT_EQ(rows.field("Order").toDouble(), 24);
    EXPECT_TRUE(rows.field("sports").isNull()); // the sport was stored before they were appended
}

// Clicking sport 3 ticks box 13 alone, and the Quads row then takes Hit 1; Forward leads to
// frmOption with one entry in the priority list.
TEST_F(SportScreen, RugbyTicksQuadsAndForwardMakesItsCandidates)
{
    load("FrmSSports");
    sport(3)->click();
    MuscleBoxes quads{};
    quads[13] = true;
    EXPECT_EQ(shownBoxes(), quads);
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmOption"));
    EXPECT_EQ(control<QListWidget>(QStringLiteral("List1"))->count(), 1);

    db::Database db = master();
    EXPECT_EQ(muscleRow(db, "Quads").field("Hit").toDouble(), 1);
    EXPECT_EQ(muscleRow(db, "Pecs").field("Hit").toDouble(), 0);
    // After Forward the Option row holds Order 99 and the chosen sport 3 in "sports"; at the first
    // visit it held Order 24 and a null sport.
    EXPECT_EQ(muscleRow(db, "Option").field("Order").toDouble(), 99);
    EXPECT_EQ(muscleRow(db, "Option").field("sports").toDouble(), 3);
    db::Recordset exercises = db.openRecordset("15");
    int candidates = 0;
    // Every exercise row except "End" is checked: Can must be 1 when any of fields m39 to m44
    // holds 4, and 3 otherwise.
    for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
        if (exercises.field("Tname").toString() == "End")
            continue;
        const double can = exercises.field("Can").toDouble();
        bool primeQuads = false;
        // For example, a row with 4 in m41 counts as a candidate (Can 1); a row with no 4 in m39
        // to m44 must hold Can 3.
        for (int part = 39; part <= 44; ++part)
            primeQuads = primeQuads || exercises.field("m" + std::to_string(part)).toDouble() == 4;
        EXPECT_EQ(can, primeQuads ? 1 : 3) << exercises.field("Tname").toString();
        candidates += can == 1;
    }
    // At least one candidate must exist, so the loop above has checked at least one Can of 1.
    EXPECT_GT(candidates, 0);
}

// Sport 20 brings back the boxes as stored rather than sport 3's preset; a box ticked by hand is
// stored with Hit 1, while "sports" keeps 3, the sport clicked before 20.
TEST_F(SportScreen, ModifiedShowsTheStoredBoxesAndKeepsTheSport)
{
    load("FrmSSports");
    sport(3)->click();
    sport(20)->click();
    EXPECT_EQ(shownBoxes(), SportPreset(19));             // as shipped, not the preset on screen
    control<QCheckBox>(QStringLiteral("cM"), 0)->click(); // Neck by hand
    click("cmdNext");
    db::Database db = master();
    EXPECT_EQ(muscleRow(db, "Neck").field("Hit").toDouble(), 1);
    EXPECT_EQ(muscleRow(db, "Neck").field("sports").toDouble(), 3);
}

// Clearing every box with setChecked, rather than clicking, leaves an empty priority list after
// Forward, and no exercise other than "End" is left with Can 1.
TEST_F(SportScreen, NothingTickedLeavesNoCandidateAndAnEmptyPriorityList)
{
    load("FrmSSports");
    for (int i = 0; i < kMuscleBoxCount; ++i)
        control<QCheckBox>(QStringLiteral("cM"), i)->setChecked(false);
    click("cmdNext");
    EXPECT_EQ(control<QListWidget>(QStringLiteral("List1"))->count(), 0);
    db::Database db = master();
    db::Recordset exercises = db.openRecordset("15");
    for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
        if (exercises.field("Tname").toString() != "End") {
            EXPECT_NE(exercises.field("Can").toDouble(), 1) << exercises.field("Tname").toString();
        }
    }
}

// Loaded alone, the screen shows no sport buttons and shows the stored boxes; ticking box 11 puts
// Obliques last in a 16-entry list, and End writes only to the chosen database.
TEST_F(SportScreen, AloneTheStoredBoxesWithoutSportsThenThePriorityEndsIt)
{
    ui::Screen* screen = loadAlone("FrmSSports");
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Please select muscle to train."));
    EXPECT_EQ(screen->findChild<QRadioButton*>(QStringLiteral("oS(3)")), nullptr);
    EXPECT_EQ(shownBoxes(), SportPreset(19));
    control<QCheckBox>(QStringLiteral("cM"), 11)->click(); // Obliques
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmOption"));
    auto* list = control<QListWidget>(QStringLiteral("List1"));
    EXPECT_EQ(list->count(), 16);
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("Obliques")); // its old priority, last
    chooseEnd();
    EXPECT_TRUE(scripted_.end.ended());

    // In the chosen database Obliques gets Hit 1 and Order 15 and keeps sport 19, and table "31"
    // still counts 23 rows; master keeps Hit 0.
    db::Database db = chosen();
    EXPECT_EQ(muscleRow(db, "Obliques").field("Hit").toDouble(), 1);
    EXPECT_EQ(muscleRow(db, "Obliques").field("Order").toDouble(), 15);
    EXPECT_EQ(muscleRow(db, "Obliques").field("sports").toDouble(), 19);
    EXPECT_EQ(db.openRecordset("31").recordCount(), 23);
    db::Database untouched = master();
    EXPECT_EQ(muscleRow(untouched, "Obliques").field("Hit").toDouble(), 0);
}

} // namespace
} // namespace zuv::setup::test
