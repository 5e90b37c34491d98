// The muscle selection rules: the sport presets, the "Option" rows, the
// sport's stored priority, and the candidates the ticked groups make (the
// deltoid box counts the rear deltoids' parts, the pectoral box not m28,
// and only a prime mover counts); a stored value no row can hold is named
// and nothing is stored from it.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/muscle_priority.h"
#include "trainer/setup/muscle_selection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zuv::setup {
namespace {

// Returns the index of the first box in MuscleBoxTable whose caption equals the text, or -1 when
// no caption matches, so the cases can name boxes by caption rather than by position.
int BoxOf(std::string_view caption)
{
    for (int i = 0; i < kMuscleBoxCount; ++i) {
        if (MuscleBoxTable()[std::size_t(i)].caption == caption)
            return i;
    }
    return -1;
}

// Collects the captions of the ticked boxes in table order, so each expected vector must follow
// the table's order; for example, SportPreset(10) yields {"Abs", "Gluts", "Hams"} in that order.
std::vector<std::string_view> Ticked(const MuscleBoxes& boxes)
{
    std::vector<std::string_view> captions;
    for (int i = 0; i < kMuscleBoxCount; ++i) {
        if (boxes[std::size_t(i)])
            captions.push_back(MuscleBoxTable()[std::size_t(i)].caption);
    }
    return captions;
}

// Checks the presets by caption: sport 3 ticks only the quads, sport 10 ticks three groups, sport
// 18 ticks eighteen boxes, sport 19 ticks fifteen boxes without the three named ones, and sport 20
// is captioned "modified".
TEST(MuscleSelection, SportsTickTheirGroups)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(Ticked(SportPreset(3)), V({"Quads"}));
    EXPECT_EQ(Ticked(SportPreset(10)), V({"Abs", "Gluts", "Hams"}));
    EXPECT_EQ(Ticked(SportPreset(18)).size(), 18u);
    const auto fitness = Ticked(SportPreset(19));
    EXPECT_EQ(fitness.size(), 15u);
    // When std::find returns end, the caption is absent from the fitness preset.
    for (std::string_view left : {"Neck", "Obliques", "Frontal Calf"})
        EXPECT_EQ(std::find(fitness.begin(), fitness.end(), left), fitness.end()) << left;
    EXPECT_EQ(SportCaption(20), "modified");
}

// The delts box holds parts 19 to 22, so it includes the rear deltoids' parts; the pecs box holds
// 23 to 27, so it leaves out 28.
TEST(MuscleSelection, BoxPartsFollowTheirGroups)
{
    EXPECT_EQ(MuscleBoxTable()[std::size_t(BoxOf("Delts"))].parts, std::vector<int>({19, 20, 21, 22}));
    EXPECT_EQ(MuscleBoxTable()[std::size_t(BoxOf("Pecs"))].parts, std::vector<int>({23, 24, 25, 26, 27}));
    EXPECT_EQ(MuscleBoxTable()[std::size_t(BoxOf("Forearms"))].parts.size(), 9u);
}

// Each test gets a fresh installation folder whose temp.mdb it may change freely.
class SelectionTables : public ::testing::Test {
protected:
    // Opens table "31" and returns it positioned on the first row with that name, so the caller
    // reads that muscle's fields directly.
    db::Recordset muscleRow(std::string_view name)
    {
        db::Recordset rows = db_.openRecordset("31");
        rows.findFirst("name = '" + std::string(name) + "'");
        return rows;
    }
    // Reads the "Can" mark of the exercise with that ID in table "15".
    double canOf(int id)
    {
        db::Recordset rows = db_.openRecordset("15");
        rows.findFirst("ID = " + std::to_string(id));
        return rows.field("Can").toDouble();
    }

    // The parts a test catalogue leaves out are not loaded (0), as in the
    // shipped one; the "End" row holds none.
    void NoPartsButTheGivenOnes()
    {
        // Fills only the NULL cells of m1 to m61 with 0, so the values a test inserted stay, and
        // the "End" row keeps its NULLs (checked further down).
        for (int part = 1; part <= 61; ++part) {
            const std::string m = "\"m" + std::to_string(part) + "\"";
            db_.execute("UPDATE \"15\" SET " + m + " = 0 WHERE " + m + " IS NULL AND \"Tname\" <> 'End'");
        }
    }

    // Declared before db_, and members are initialised in declaration order, so the folder exists
    // when db_ opens its file.
    zuv::test::InstallationFolder folder_;
    db::Database db_ = db::Database::open(folder_.file("temp.mdb"));
};

// Calling AppendOptionRows twice checks that the second call appends nothing more: the table holds
// 23 rows either way.
TEST_F(SelectionTables, OptionRowsOnlyOntoTheNineteenMuscleRows)
{
    AppendOptionRows(db_);
    AppendOptionRows(db_);
    db::Recordset rows = db_.openRecordset("31");
    // ASSERT stops the test on a wrong count, since the moveLast checks would otherwise inspect
    // the wrong row.
    ASSERT_EQ(rows.recordCount(), 23);
    rows.moveLast();
    EXPECT_EQ(rows.field("name").toString(), "Option");
    EXPECT_EQ(rows.field("ID").toDouble(), 24);
    EXPECT_EQ(rows.field("Order").toDouble(), 24);
    EXPECT_TRUE(rows.field("sports").isNull());
}

// StoreSportOrder(3) copies the row of sport '3' in table "2" into each muscle row's "Order" and
// sets its "sports" to 3; table "2" uses the same names as the muscle rows for its fields, and the
// "Option" row is sent to 99.
TEST_F(SelectionTables, SportStoresItsPriorityAndOptionRowsGo99)
{
    AppendOptionRows(db_);
    StoreSportOrder(db_, 3);
    db::Recordset preset = db_.openRecordset("2");
    preset.findFirst("Sports = '3'");
    for (std::string_view name : {"Quads", "DeltR", "Fcalf"}) {
        db::Recordset row = muscleRow(name);
        EXPECT_EQ(row.field("sports").toDouble(), 3) << name;
        EXPECT_EQ(row.field("Order").toDouble(), preset.field(name).toDouble()) << name;
    }
    db::Recordset option = muscleRow("Option");
    EXPECT_EQ(option.field("Order").toDouble(), 99);
    EXPECT_EQ(StoredSport(db_), 3);
}

TEST_F(SelectionTables, CandidatesFromPrimeMoversOfTickedGroups)
{
    // Replaces the catalogue with five exercises and the "End" row; the marks start at 3, 1, 1, 1
    // and 0, and each exercise sets one part to 4 or 1.
    db_.execute(R"(DELETE FROM "15";
        INSERT INTO "15" ("ID", "Tname", "Can", "m21", "m28", "m39", "m40") VALUES
          (1, 'Rear delt fly', 3, 4, 0, 0, 0),
          (2, 'Pec deck only m28', 1, 0, 4, 0, 0),
          (3, 'Squat', 1, 0, 0, 4, 0),
          (4, 'Quads along', 1, 0, 0, 0, 1),
          (5, 'Switched off', 0, 0, 0, 4, 0),
          (160, 'End', NULL, NULL, NULL, NULL, NULL);)");
    NoPartsButTheGivenOnes();
    MuscleBoxes boxes{};
    boxes[std::size_t(BoxOf("Delts"))] = true;
    boxes[std::size_t(BoxOf("Pecs"))] = true;
    boxes[std::size_t(BoxOf("Quads"))] = true;
    // With the delts, pecs and quads ticked, m21 belongs to the delts box and m39 to the quads, so
    // those exercises get mark 1.
    UpdateExerciseCandidates(db_, boxes);
    // Traced cases: the pec deck sets only m28, which no box counts, so it gets 3; "Quads along"
    // gives m40 only 1, not a prime mover's 4, so it gets 3; the switched-off exercise keeps 0.
    const std::pair<int, double> expected[] = {{1, 1}, {2, 3}, {3, 1}, {4, 3}, {5, 0}};
    for (const auto& [id, can] : expected)
        EXPECT_EQ(canOf(id), can) << id;
    // Only the ticked delts mark their front row as hit; the rear-deltoid row stays 0 even though
    // the delts box counts its parts.
    EXPECT_EQ(muscleRow("DeltF").field("Hit").toDouble(), 1);
    EXPECT_EQ(muscleRow("DeltR").field("Hit").toDouble(), 0);
    EXPECT_EQ(muscleRow("Lat").field("Hit").toDouble(), 0);
    EXPECT_EQ(muscleRow("Fcalf").field("Hit").toDouble(), 0);
    // The "End" row's "Can" stays NULL after the update.
    db::Recordset end = db_.openRecordset("15");
    end.moveLast();
    EXPECT_TRUE(end.field("Can").isNull());
}

// Recomputing the candidates from the stored boxes over the shipped file must leave every shipped
// mark unchanged.
TEST_F(SelectionTables, ShippedCatalogueAgreesWithTheShippedSelection)
{
    // Records each row's name and mark, with -1 standing for NULL so that the "End" row can be
    // compared too.
    auto marks = [this] {
        std::vector<std::pair<std::string, double>> all;
        db::Recordset rows = db_.openRecordset("15");
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            all.emplace_back(rows.field("Tname").toString(),
                             rows.field("Can").isNull() ? -1 : rows.field("Can").toDouble());
        return all;
    };
    const auto shipped = marks();
    UpdateExerciseCandidates(db_, StoredMuscleBoxes(db_));
    EXPECT_EQ(marks(), shipped);
    // "General fitness" leaves the neck out: its exercises are not candidates.
    EXPECT_NE(std::count_if(shipped.begin(), shipped.end(), [](const auto& m) { return m.second == 3; }), 0);
}

// A round trip: the boxes read back equal those ticked, so reading the rows adds no box from the
// rear-deltoid row.
TEST_F(SelectionTables, StoredBoxesPassOverTheRearDeltoids)
{
    MuscleBoxes boxes{};
    boxes[std::size_t(BoxOf("Lat"))] = true;
    boxes[std::size_t(BoxOf("Frontal Calf"))] = true;
    UpdateExerciseCandidates(db_, boxes);
    EXPECT_EQ(StoredMuscleBoxes(db_), boxes);
}

// Moving index 4 to 1 puts "e" before "b", and moving 1 to 4 undoes it; moving an item onto its
// own index, or to an index beyond the list such as 7, changes nothing.
TEST(MusclePriority, ItemsMoveTowardsTheGap)
{
    using V = std::vector<std::string>;
    V items = {"a", "b", "c", "d", "e"};
    MoveListItem(items, 4, 1);
    EXPECT_EQ(items, V({"a", "e", "b", "c", "d"}));
    MoveListItem(items, 1, 4);
    EXPECT_EQ(items, V({"a", "b", "c", "d", "e"}));
    MoveListItem(items, 2, 2);
    MoveListItem(items, 0, 7);
    EXPECT_EQ(items, V({"a", "b", "c", "d", "e"}));
    // List captions and row names map both ways: DeltF is listed as "Delts", "Frontal Calf" is
    // stored as "Fcalf", and "Quads" is the same in both.
    EXPECT_EQ(PriorityListText("DeltF"), "Delts");
    EXPECT_EQ(RowNameOfListText("Frontal Calf"), "Fcalf");
    EXPECT_EQ(RowNameOfListText("Quads"), "Quads");
}

// The list holds the groups' captions, so the deltoids appear once as "Delts" and never as
// "DeltR".
TEST_F(SelectionTables, PriorityListsTheSelectedGroupsWithoutTheRearDeltoids)
{
    const auto listed = ListedMuscles(db_);
    // The shipped "General fitness" selection in its priority order.
    ASSERT_EQ(listed.size(), 15u);
    EXPECT_EQ(listed.front(), "Quads");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Delts"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "DeltR"), listed.end());
    std::vector<std::string> order = {"Delts", "Quads"};
    // Each listed group gets its position as its "Order": "Delts" is written to DeltF as 0 and
    // "Quads" gets 1.
    StorePriorityOrder(db_, order);
    EXPECT_EQ(muscleRow("DeltF").field("Order").toDouble(), 0);
    EXPECT_EQ(muscleRow("Quads").field("Order").toDouble(), 1);
    EXPECT_EQ(muscleRow("DeltR").field("Order").toDouble(), 8); // not listed: kept
}

// What the selection screens read of "31" and "15": a value no row can hold
// is named by its row, table and field, and nothing is stored from it.
void ReadSport(db::Database& db)
{
    // Each of these helpers wraps one operation in the single signature the parameter table needs;
    // the results are discarded because only a throw matters.
    StoredSport(db);
}
void ReadBoxes(db::Database& db)
{
    StoredMuscleBoxes(db);
}
void ReadPriorityList(db::Database& db)
{
    ListedMuscles(db);
}
void StoreSport(db::Database& db)
{
    StoreSportOrder(db, 3);
}
// Ticks the quads, so a squat's parts are read.
void StoreQuads(db::Database& db)
{
    MuscleBoxes boxes{};
    boxes[std::size_t(BoxOf("Quads"))] = true;
    UpdateExerciseCandidates(db, boxes);
}

// One damaged case: its name (used as the test name), the operation to run, the SQL that damages
// the file, and the table and field the error must name.
struct DamagedSelectionValue {
    const char* name;
    void (*reader)(db::Database&);
    const char* change; // SQL
    const char* table;
    const char* field;
};

// Googletest prints a parameter through PrintTo, so failure messages show only the case name.
void PrintTo(const DamagedSelectionValue& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the selection fixture, so every case starts from its own fresh file.
class DamagedSelectionValues : public SelectionTables, public ::testing::WithParamInterface<DamagedSelectionValue> {};

// The operation must throw a DbError that names both the table and the field; if it returns
// instead, ADD_FAILURE records the failure and the file-content check still runs.
TEST_P(DamagedSelectionValues, AreNamedAndNothingIsStored)
{
    const DamagedSelectionValue& c = GetParam();
    db_.execute(c.change);
    // The snapshot is taken after the damage is applied, so any difference afterwards can only be
    // a write by the operation.
    const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));
    try {
        c.reader(db_);
        ADD_FAILURE() << "read";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(zuv::test::Names(e.what(), c.table)) << e.what();
        EXPECT_TRUE(zuv::test::Names(e.what(), c.field)) << e.what();
    }
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
}

// The squat ("ID" 66) is read for the quads' first part, m39.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSelectionValues,
    ::testing::Values(
        DamagedSelectionValue{"SportMissing", ReadSport, R"(UPDATE "31" SET "sports" = NULL)", "31", "sports"},
        DamagedSelectionValue{"SportBelowAny", ReadSport, R"(UPDATE "31" SET "sports" = -5)", "31", "sports"},
        DamagedSelectionValue{"SportBeyondAny", ReadSport, R"(UPDATE "31" SET "sports" = 21)", "31", "sports"},
        DamagedSelectionValue{"BoxOfHitFive", ReadBoxes, R"(UPDATE "31" SET "Hit" = 5 WHERE "name" = 'Quads')", "31",
                              "Hit"},
        // Left out of the list, the group lost its place when the list was
        // stored (the quads and the lats both first).
        DamagedSelectionValue{"ListedHitFive", ReadPriorityList, R"(UPDATE "31" SET "Hit" = 5 WHERE "name" = 'Quads')",
                              "31", "Hit"},
        DamagedSelectionValue{"ListedHitMissing", ReadPriorityList,
                              R"(UPDATE "31" SET "Hit" = NULL WHERE "name" = 'Neck')", "31", "Hit"},
        DamagedSelectionValue{"SportPriorityBelowAny", StoreSport, R"(UPDATE "2" SET "Lat" = -5 WHERE "Sports" = '3')",
                              "2", "Lat"},
        DamagedSelectionValue{"SportPriorityMissing", StoreSport,
                              R"(UPDATE "2" SET "Glut" = NULL WHERE "Sports" = '3')", "2", "Glut"},
        DamagedSelectionValue{"AvailabilityFive", StoreQuads, R"(UPDATE "15" SET "Can" = 5 WHERE "ID" = 66)", "15",
                              "Can"},
        DamagedSelectionValue{"AvailabilityMissing", StoreQuads, R"(UPDATE "15" SET "Can" = NULL WHERE "ID" = 66)",
                              "15", "Can"},
        DamagedSelectionValue{"QuadsPartBelowNothing", StoreQuads, R"(UPDATE "15" SET "m39" = -5 WHERE "ID" = 66)",
                              "15", "m39"},
        DamagedSelectionValue{"QuadsPartMissing", StoreQuads, R"(UPDATE "15" SET "m39" = NULL WHERE "ID" = 66)", "15",
                              "m39"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup
