// The exercise writer and the set-method rotation on the shipped databases:
// the training place, the progress codes, the rows written in step into the
// direction log, the work list and its handheld copy, and the cycles of a
// part query.
#include "selection_test_fixture.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/setup/catalogue_editor.h"

#include <algorithm>
#include <cmath>

namespace zuv::direction {
namespace {

using basic::Variant;
using test::kDirectionDay;

// The catalogue row most tests write. The direction log "16" has a column of the same name, and
// the tests read the planned cell back from that column.
const std::string kBench = "Bench Press(standard)";

// Each test here writes into the direction log row that the constructor adds, with the fixture's
// empty work list and empty handheld copy.
class SelectionWriterTest : public test::SelectionFixture {
protected:
    SelectionWriterTest()
    {
        // A direction log row dated the direction day. lastDirectionCell reads the last row of
        // "16", so written cells are read from here. setRow's date criterion on "16" must find
        // this row, or its ASSERT fails.
        db::Recordset days = working.openRecordset("16");
        days.addNew();
        days.setField("Date", kDirectionDay);
        days.update();
    }

    // Opens `query` on the row of exercise `name`, as a picker offers it.
    db::Recordset offered(const char* query, const std::string& name)
    {
        db::Recordset partQuery = working.openRecordset(query);
        partQuery.findFirst("Tname = " + db::quoteCriteriaText(name));
        // The check is non-fatal: the test goes on, and the writer then sees whatever row
        // findFirst left current.
        EXPECT_FALSE(partQuery.noMatch()) << name;
        return partQuery;
    }

    // Builds a fresh context on each call from the fixture's tables, run state, log and system
    // day. The writer acts on the row that offered left current, for the given muscle group.
    Offer write(const char* query, const std::string& name, std::string_view muscle = "Pecs")
    {
        db::Recordset partQuery = offered(query, name);
        SelectionContext ctx = context();
        return writeDayExercise(ctx, partQuery, muscle);
    }
};

TEST_F(SelectionWriterTest, ExercisesOfTheOtherTrainingPlaceAreRefused)
{
    // In each case the current training place must refuse the exercise. With gFloorlyMode 0 the
    // "(FL)" floor exercise is refused, and with 1 the standard bench press is refused.
    struct Case {
        std::int16_t floorlyMode;
        const char* name;
    } const cases[] = {{0, "(FL)Push-up"}, {1, "Bench Press(standard)"}};
    for (const Case& c : cases) {
        run.gFloorlyMode = c.floorlyMode;
        EXPECT_EQ(write("q49", c.name), Offer::NotUsed) << c.name;
    }
    // Nothing refused reaches the count, the work list or its handheld copy. The bench's cell
    // keeps the "0" of an unplanned exercise.
    EXPECT_EQ(run.gExerciseCount, 0);
    EXPECT_TRUE(column("11", "Tname").empty());
    EXPECT_TRUE(column("111", "TName").empty());
    EXPECT_EQ(lastDirectionCell(kBench).toString(), "0") << "the cell of an exercise not planned";
}

TEST_F(SelectionWriterTest, ProgressCodeDecidesTheLoad)
{
    // MaxW 50, step 1, "Straight"; speed of change 3 as shipped.
    struct Case {
        const char* what;
        Variant growth;
        Variant notice;
        Variant prime;
        bool written;
        // load is the day's weight expected in the work list and the direction cell. storedMaxW is
        // the catalogue's MaxW afterwards. The two differ where the weight is lowered for the day
        // only, as in 45 against 50.
        float load;
        double storedMaxW;
    } const cases[] = {
        {"progress raises and stores", 100.0, int16_t{0}, int16_t{0}, true, 50.25F, 50.25},
        {"progress raises also when held", 104.2, int16_t{0}, int16_t{1}, true, 50.25F, 50.25},
        {"slow progress repeats", 95.0, int16_t{1}, int16_t{0}, true, 50.0F, 50},
        {"a held weight repeats", 95.0, int16_t{3}, int16_t{1}, true, 50.0F, 50},
        {"no counted days repeat", 95.0, Variant::null(), int16_t{0}, true, 50.0F, 50},
        {"a stall changes the method instead", 95.0, int16_t{3}, int16_t{0}, false, 0, 50},
        {"a new cycle lowers for the day", -99.0, int16_t{0}, int16_t{0}, true, 45.0F, 50},
        {"keep", -999.0, int16_t{0}, int16_t{0}, true, 50.0F, 50},
        {"waiting for the new cycle", -9.0, int16_t{0}, int16_t{0}, false, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset on each pass, because a written case leaves a row and a count behind, and the next
        // case's size checks would see them.
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        run.gExerciseCount = 0;
        setExercise(kBench, {{"MaxW", 50.0},
                             {"MiniWmeasure", 1.0},
                             {"Tmethod", "Straight"},
                             {"Growth", c.growth},
                             {"Notice", c.notice},
                             {"Prime", c.prime}});
        setRow("16", "Date = #4/1/2026#", {{kBench.c_str(), Variant::null()}});

        // Growth 100 or 104.2 raises MaxW by about half a percent (50 to 50.25) and stores it.
        // Growth 95 repeats unless Notice 3 meets Prime 0, which is a stall. -99 lowers to 45 for
        // the day, -999 keeps, and -9 writes nothing.
        const bool written = write("q49", kBench) == Offer::Written;

        EXPECT_EQ(written, c.written);
        EXPECT_EQ(run.gExerciseCount, c.written ? 1 : 0) << "only what is written is counted";
        EXPECT_EQ(column("11", "Tname").size(), c.written ? 1u : 0u);
        EXPECT_EQ(column("111", "TName").size(), c.written ? 1u : 0u);
        EXPECT_FLOAT_EQ(static_cast<float>(exerciseField(kBench, "MaxW").toDouble()), static_cast<float>(c.storedMaxW));
        if (c.written) {
            // The cell's text comes from DirectionCell, as in " 62.5/Pyramid" further down.
            EXPECT_EQ(lastDirectionCell(kBench).toString(), trainer::DirectionCell(c.load, "Straight"));
            db::Recordset workList = working.openRecordset("11");
            EXPECT_FLOAT_EQ(workList.field("Weight").toDouble(), c.load);
        } else {
            EXPECT_TRUE(lastDirectionCell(kBench).isNull());
        }
    }
}

// A load raised day after day has more figures than the catalogue editor's
// 1RM box takes to type (40, 40.2, 40.401, 40.603004): the editor still
// opens it, as stored.
TEST_F(SelectionWriterTest, ThreeRaisesInARowOpenInTheCatalogueEditorAsStored)
{
    // Set once, so that each day's raise builds on the MaxW the previous day stored.
    setExercise(kBench, {{"MaxW", 40.0}, {"MiniWmeasure", 1.0}, {"Tmethod", "Straight"}});
    for (int day = 0; day < 3; ++day) {
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        // Restored on each pass so that every day takes the raising branch, whatever the previous
        // write stored.
        setExercise(kBench, {{"Growth", 100.0}, {"Notice", int16_t{0}}, {"Prime", int16_t{0}}});
        setRow("16", "Date = #4/1/2026#", {{kBench.c_str(), Variant::null()}});
        ASSERT_EQ(write("q49", kBench), Offer::Written) << "day " << day;
    }
    // Compared exactly. The editor must read back the stored value, not one rounded for display.
    EXPECT_EQ(exerciseField(kBench, "MaxW").toDouble(), 40.603004);

    std::vector<setup::EditedExercise> catalogue;
    ASSERT_NO_THROW(catalogue = setup::ReadEditableExercises(working));
    const auto bench = std::find_if(catalogue.begin(), catalogue.end(),
                                    [](const setup::EditedExercise& e) { return e.name == kBench; });
    ASSERT_NE(bench, catalogue.end());
    // The shortest text of the value read shows every stored figure, unchanged.
    EXPECT_EQ(basic::ShortestNumberText(bench->maxW), "40.603004");
}

// A progress value another program damaged (a count of shortfalls, a hold
// flag, the progress code, the weight step, the set method) decides
// nothing: it is named, and the exercise is neither written nor rotated.
TEST_F(SelectionWriterTest, DamagedProgressCountsAreNamedAndDecideNothing)
{
    struct Case {
        const char* field;
        const char* value; // as SQL writes it past the layer's checks
        const char* named;
    };
    static const Case cases[] = {
        {"Notice", "-5", R"(holds "-5" in its field "Notice")"},
        {"Notice", "1e308", R"(holds "1E+308" in its field "Notice")"},
        {"Notice", "2.5", R"(holds "2.5" in its field "Notice")"},
        {"Prime", "1e308", R"(holds "1E+308" in its field "Prime")"},
        {"Prime", "1.5", R"(holds "1.5" in its field "Prime")"},
        {"Growth", "NULL", R"(holds nothing in its field "Growth", where a percentage of the plan above 0)"},
        {"Growth", "0", R"(holds "0" in its field "Growth")"},
        {"Growth", "-5", R"(holds "-5" in its field "Growth")"},
        {"Growth", "1e308", R"(holds "1E+308" in its field "Growth")"},
        {"MiniWmeasure", "-5", R"(holds "-5" in its field "MiniWmeasure")"},
        {"MiniWmeasure", "0", R"(holds "0" in its field "MiniWmeasure")"},
        {"MiniWmeasure", "1e308", R"(holds "1E+308" in its field "MiniWmeasure")"},
        {"Tmethod", "NULL", R"(holds nothing in its field "Tmethod")"},
        {"Tmethod", "-5", R"(holds "-5" in its field "Tmethod")"},
        {"Tmethod", "'abc'", R"(holds "abc" in its field "Tmethod")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // All six fields are restored on each pass, which overwrites the previous case's damage.
        // Only the one field named in the case is then bad.
        setExercise(kBench, {{"MaxW", 50.0},
                             {"MiniWmeasure", 1.0},
                             {"Tmethod", "Straight"},
                             {"Growth", 95.0},
                             {"Notice", int16_t{0}},
                             {"Prime", int16_t{0}}});
        working.execute(std::string("UPDATE \"15\" SET \"") + c.field + "\" = " + c.value +
                        " WHERE \"Tname\" = 'Bench Press(standard)'");
        std::string refusal;
        try {
            // If write returns without throwing, refusal stays empty and the check below fails the
            // case. 1e308 is named as "1E+308".
            write("q49", kBench);
        } catch (const db::RefusedValue& e) {
            refusal = e.what();
        }
        EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
        EXPECT_EQ(run.gExerciseCount, 0);
        EXPECT_TRUE(column("11", "Tname").empty());
        // Skipped where Tmethod itself holds the damaged value, since it cannot read "Straight"
        // then.
        if (std::string_view(c.field) != "Tmethod") {
            EXPECT_EQ(exerciseField(kBench, "Tmethod").toString(), "Straight");
        }
    }
}

TEST_F(SelectionWriterTest, WritesTheListsInStepWithRunningHandheldIds)
{
    // Growth -999 is the keeping code, so the day's weight is MaxW 62.5 unchanged.
    setExercise(kBench, {{"MaxW", 62.5}, {"Growth", -999.0}, {"Tmethod", "Pyramid"}});
    run.gHandheldRowId = 7; // from an earlier analysis of this program run

    ASSERT_EQ(write("q49", kBench), Offer::Written);
    ASSERT_EQ(write("q22", "Face Pull", "Delt(rear)"), Offer::Written);

    // The two writes together add three to the count, so the count is not simply the number of
    // rows written.
    EXPECT_EQ(run.gExerciseCount, 1 + 2);
    // The running id goes up once per write: from 7 to 8 and then 9, the ids of the two handheld
    // rows.
    EXPECT_EQ(run.gHandheldRowId, 9);
    EXPECT_EQ(lastDirectionCell(kBench).toString(), " 62.5/Pyramid");

    db::Recordset workList = working.openRecordset("11");
    EXPECT_EQ(workList.field("Tname").toString(), kBench);
    EXPECT_EQ(workList.field("TnameJ"), exerciseField(kBench, "TnameJ"));
    EXPECT_EQ(workList.field("Explanation"), exerciseField(kBench, "Explanation"));
    EXPECT_FLOAT_EQ(workList.field("Weight").toDouble(), 62.5);
    EXPECT_EQ(workList.field("Tmethod").toString(), "Pyramid");
    EXPECT_EQ(workList.field("TargetPart").toString(), "Pecs");
    // The target pictures follow the muscle group passed to the writer, not the exercise.
    EXPECT_EQ(workList.field("Target").toString(), "muscle-pecs.gif");
    EXPECT_EQ(workList.field("NegaTarget").toString(), "muscle-pecs.gif");
    EXPECT_EQ(workList.field("pictWhite").toString(), "muscle-pecs-white.gif");
    EXPECT_EQ(workList.field("pict").toString(), "1.gif");
    EXPECT_EQ(workList.field("pictNega").toString(), "1.gif");
    EXPECT_EQ(workList.field("MeasureW").toString(), "kg(kilogram)");
    // The work list numbers its rows from 1. The handheld copy takes the running id instead, and
    // ExNum holds the exercise's place in the day.
    EXPECT_EQ(workList.field("ID").toDouble(), 1);
    workList.moveNext();
    EXPECT_EQ(workList.field("TargetPart").toString(), "Delt(rear)");
    EXPECT_EQ(workList.field("Target").toString(), "muscle-delts.gif") << "both delt groups share one picture";

    db::Recordset handheld = working.openRecordset("111");
    EXPECT_EQ(handheld.field("TName").toString(), kBench);
    EXPECT_EQ(handheld.field("TMethod").toString(), "Pyramid");
    EXPECT_EQ(handheld.field("TargetPart").toString(), "Pecs");
    EXPECT_EQ(handheld.field("MeasureW").toString(), "kg(kilogram)");
    EXPECT_EQ(handheld.field("ID").toDouble(), 8);
    EXPECT_EQ(handheld.field("ExNum").toDouble(), 1);
    // Dated the system day, not the direction day of "16".
    EXPECT_EQ(handheld.field("Date").toString(), "2026/04/02") << "the system date";
    handheld.moveNext();
    EXPECT_EQ(handheld.field("TName").toString(), "Face Pull");
    EXPECT_EQ(handheld.field("ID").toDouble(), 9);

    ASSERT_FALSE(recorder.entries.empty());
    // The first log entry names the exercise, its method twice, the group and the weight unit.
    EXPECT_EQ(recorder.entries.front(), "Improving  " + kBench + ",Pyramid,Pyramid,Pecs,kg(kilogram): ");
}

TEST_F(SelectionWriterTest, ANameWithAQuoteIsLookedUpAsAValue)
{
    const std::string name = "Farmer's Bench";
    // Renames the bench row itself, so the quoted name keeps the bench's other shipped fields.
    setExercise(kBench, {{"Tname", name}, {"TnameJ", "J"}});
    // The direction log has one column per exercise, so the renamed exercise needs its own column
    // before its cell can be written.
    working.execute("ALTER TABLE \"16\" ADD COLUMN \"Farmer's Bench\" TEXT");

    ASSERT_EQ(write("q49", name), Offer::Written);

    db::Recordset workList = working.openRecordset("11");
    EXPECT_EQ(workList.field("TnameJ").toString(), "J");
    EXPECT_TRUE(workList.field("pict").isNull()) << "no picture row: no other exercise's pictures";
    // The cell comes from the renamed row's shipped weight and method.
    EXPECT_EQ(lastDirectionCell(name).toString(), " 10/Pyramid");
}

TEST_F(SelectionWriterTest, RotationWithinACycleChangesOneRowAndStepsOn)
{
    // q49 now lists exactly these three rows, in this order, with part column m23.
    definePartQuery("q49", 23, {kBench, "Dumbbell Bench Press", "Smith Machine Bench Press"});
    for (const char* name : {"Bench Press(standard)", "Dumbbell Bench Press", "Smith Machine Bench Press"})
        setExercise(name, {{"Growth", 95.0}, {"Notice", int16_t{2}}, {"Tmethod", "Straight"}});

    db::Recordset partQuery = offered("q49", kBench);
    // Within a cycle only the current row changes. Its Growth becomes -9, the waiting code, its
    // method becomes Drop, and the recordset steps to the next row, which keeps Growth 95.
    EXPECT_EQ(rotateSetMethod(partQuery, {true, true, false, true}, false), Rotation::MovedOn);
    EXPECT_EQ(partQuery.field("Tname").toString(), "Dumbbell Bench Press");
    EXPECT_EQ(exerciseField(kBench, "Growth").toDouble(), -9);
    EXPECT_EQ(exerciseField(kBench, "Tmethod").toString(), "Drop");
    EXPECT_EQ(exerciseField("Dumbbell Bench Press", "Growth").toDouble(), 95);

    partQuery.moveLast();
    // On the last row it starts a new cycle. Every listed row gets Growth -99 and Notice 0, and
    // the recordset goes back to the first row. With an empty list no method changes.
    EXPECT_EQ(rotateSetMethod(partQuery, {}, false), Rotation::NewCycle);
    EXPECT_EQ(partQuery.field("Tname").toString(), kBench);
    for (const char* name : {"Bench Press(standard)", "Dumbbell Bench Press", "Smith Machine Bench Press"}) {
        EXPECT_EQ(exerciseField(name, "Growth").toDouble(), -99) << name;
        EXPECT_EQ(exerciseField(name, "Notice").toDouble(), 0) << name;
    }
    EXPECT_EQ(exerciseField("Smith Machine Bench Press", "Tmethod").toString(), "Straight") << "none allowed";
}

TEST_F(SelectionWriterTest, AStallOnTheOnlyRowStartsANewCycleAndWritesItLowered)
{
    definePartQuery("q49", 23, {kBench});
    setExercise(kBench, {{"MaxW", 50.0},
                         {"Growth", 95.0},
                         {"Notice", int16_t{3}},
                         {"Tmethod", "Straight"},
                         {"StSet", int16_t{1}},
                         {"PySet", int16_t{1}},
                         {"RPSet", int16_t{1}},
                         {"DropSet", int16_t{0}}});

    // The stall starts the new cycle; offered again, the row is written lowered.
    db::Recordset partQuery = offered("q49", kBench);
    SelectionContext ctx = context();
    // A stall on the only row rotates. The recordset has no next row, so it stays on the same row.
    ASSERT_EQ(writeDayExercise(ctx, partQuery, "Pecs"), Offer::Rotated);
    EXPECT_EQ(partQuery.field("Tname").toString(), kBench);
    // The same context is offered the row again. The new cycle's code -99 now writes it lowered to
    // 45, and the count shows that one write.
    ASSERT_EQ(writeDayExercise(ctx, partQuery, "Pecs"), Offer::Written);

    EXPECT_EQ(lastDirectionCell(kBench).toString(), " 45/RestAndPose");
    EXPECT_EQ(exerciseField(kBench, "Growth").toDouble(), -99);
    EXPECT_EQ(exerciseField(kBench, "MaxW").toDouble(), 50) << "lowered for the day only";
    EXPECT_EQ(run.gExerciseCount, 1);
}

TEST_F(SelectionWriterTest, AStallNotOnTheLastRowIsNotUsedToday)
{
    definePartQuery("q49", 23, {kBench, "Dumbbell Bench Press"});
    setExercise(kBench, {{"Growth", 95.0}, {"Notice", int16_t{3}}, {"Tmethod", "Pyramid"}});

    db::Recordset partQuery = offered("q49", kBench);
    SelectionContext ctx = context();
    EXPECT_EQ(writeDayExercise(ctx, partQuery, "Pecs"), Offer::Rotated);
    // With a later row, the stalled row is not written today. Its method rotates, and the
    // recordset steps on to the next exercise.
    EXPECT_EQ(partQuery.field("Tname").toString(), "Dumbbell Bench Press") << "the query stepped on";
    EXPECT_EQ(exerciseField(kBench, "Tmethod").toString(), "Straight") << "Pyramid: RestAndPose, then Straight";
    EXPECT_EQ(run.gExerciseCount, 0);
}

} // namespace
} // namespace zuv::direction
