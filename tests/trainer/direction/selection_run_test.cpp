// The selection run of a training day on the shipped databases: muscle flags
// by mode, selection and availability, the joint-pain questions, the walk of
// the muscle order up to the cap, the direction day's row and a second run
// on the same day.
#include "selection_test_fixture.h"

#include "exercise_catalogue.h"
#include "selection_pickers.h"
#include "selection_prescription.h"
#include "tests/support/desktop_language.h"
#include "trainer/frame/direction_tables.h"

#include <map>

namespace zuv::direction {
namespace {

using basic::Variant;
using test::kDirectionDay;

// Asks each group's picker which muscle name it writes and returns the first group that matches.
// An unknown name fails the test but still returns Neck, so the caller's loop can go on.
MuscleGroup groupOfMuscleName(const std::string& muscleName)
{
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        if (musclePicker(group).muscleName == muscleName)
            return group;
    ADD_FAILURE() << "no picker writes " << muscleName;
    return MuscleGroup::Neck;
}

class SelectionRunTest : public test::SelectionFixture {
protected:
    // The neck selected, and its prime movers candidates, as the muscle
    // selection stores them (the shipped selection leaves the neck out).
    void selectNeck()
    {
        // Marks the neck as selected in the muscle selection table "31".
        setRow("31", "name = 'Neck'", {{"Hit", int16_t{1}}});
        // Only catalogue rows still at 3 in "Can" and holding 4 in m2 or m3 change to 1; every
        // other row keeps its value.
        working.execute("UPDATE \"15\" SET \"Can\" = 1 WHERE \"Can\" = 3 AND (\"m2\" = 4 OR \"m3\" = 4)");
    }
    // Table "11" is the work list; each of its rows names the muscle it was picked for in
    // "TargetPart".
    std::vector<std::string> targetParts() { return column("11", "TargetPart"); }

    // What the selection's refusal says; "" where it chose.
    std::string refusalOfSelection(TrainingMode mode = TrainingMode::BalancedHit)
    {
        // Only db::DbError is turned into text; any other exception leaves the test as a failure.
        try {
            select(mode);
        } catch (const db::DbError& e) {
            return e.what();
        }
        return "";
    }

    // Each group's picker runs once, so consecutive work-list rows of one
    // muscle name belong to one picker.
    std::vector<std::pair<std::string, int>> slotsPerPicker()
    {
        // Runs of equal names are merged, and each row adds its own slot count. For example, rows
        // Quads, Quads, Pecs give [("Quads", 2), ("Pecs", 1)].
        std::vector<std::pair<std::string, int>> pickers;
        for (const std::string& part : targetParts()) {
            if (pickers.empty() || pickers.back().first != part)
                pickers.emplace_back(part, 0);
            pickers.back().second += exerciseSlots(part);
        }
        return pickers;
    }
};

TEST_F(SelectionRunTest, ShippedFirstDayFillsTheListsInStep)
{
    const SelectionOutcome outcome = select();

    // Selected for general fitness, and the rear delts with the delts.
    EXPECT_EQ(outcome.flags, "0111111111110111110");
    const std::vector<std::string> names = column("11", "Tname");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(column("111", "TName"), names);
    EXPECT_EQ(targetParts().front(), "Quads") << "the balanced order starts with the legs";
    // The walk stops only after the picker that pushes the count past the cap, so on the shipped
    // data the final count lies above it.
    EXPECT_GT(run.gExerciseCount, run.gMaxExercises);

    db::Recordset workList = working.openRecordset("11");
    db::Recordset handheld = working.openRecordset("111");
    db::Recordset days = working.openRecordset("16");
    // The last row of table "16" is the direction day's, and it has one column per exercise name.
    days.moveLast();
    EXPECT_EQ(days.field("Date").toDate(), kDirectionDay);
    // The work list and the handheld list "111" are walked in step; the handheld IDs start at 1
    // because both tables begin empty.
    for (std::int16_t id = 1; !workList.eof(); ++id, workList.moveNext(), handheld.moveNext()) {
        const std::string name = workList.field("Tname").toString();
        EXPECT_FALSE(isFloorlyExercise(name)) << name;
        EXPECT_EQ(handheld.field("ID").toDouble(), id);
        // Each planned exercise's day cell must hold the same weight and method that its work-list
        // row carries.
        EXPECT_EQ(days.field(name).toString(),
                  trainer::DirectionCell(basic::CSng(workList.field("Weight")), workList.field("Tmethod").toString()));
    }
    // The handheld row counter ends on the last ID written, which equals the number of rows.
    EXPECT_EQ(run.gHandheldRowId, static_cast<std::int16_t>(names.size()));
}

TEST_F(SelectionRunTest, FloorlyDayTakesOnlyHomeExercises)
{
    // 1 selects the home (floorly) exercises; every chosen name must then be a floorly one.
    run.gFloorlyMode = 1;
    select();
    const std::vector<std::string> names = column("11", "Tname");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(isFloorlyExercise(name)) << name;
}

TEST_F(SelectionRunTest, TheModeChoosesTheMuscleOrder)
{
    // q65 and q64 hold the same two groups in opposite orders, so the first target part shows
    // which query each mode read.
    defineMuscleOrder("q65", {{"Pecs", 8}, {"Biceps", 9}});
    defineMuscleOrder("q64", {{"Biceps", 9}, {"Pecs", 8}});
    // The cap is set high enough that both pickers run.
    run.gMaxExercises = 30;
    struct Case {
        TrainingMode mode;
        const char* first;
    } const cases[] = {{TrainingMode::BalancedHit, "Pecs"}, {TrainingMode::OptimizedHit, "Biceps"}};
    for (const Case& c : cases) {
        // The lists are emptied before each run, so the checks see only that run's rows.
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        const SelectionOutcome outcome = select(c.mode);
        // Only characters 8 and 9 (counting from 1) are set, matching the group IDs given to the
        // order.
        EXPECT_EQ(outcome.flags, "0000000110000000000");
        ASSERT_FALSE(targetParts().empty());
        EXPECT_EQ(targetParts().front(), c.first);
        EXPECT_EQ(slotsPerPicker().size(), 2u);
    }
}

TEST_F(SelectionRunTest, OnlyOrderedSelectedAndAvailableGroupsAreMarked)
{
    // Neck selected but not in the order; rows with IDs outside 1..19 passed over.
    defineMuscleOrder("q65", {{"Lat", 0}, {"Traps", 2}, {"Abs", 25}, {"Lat", 5}, {"Pecs", 8}, {"Calf", 18}});
    setRow("31", "name = 'Neck'", {{"Hit", int16_t{1}}});
    setRow("31", "name = 'Pecs'", {{"Hit", int16_t{0}}});
    // An empty query for part 54 leaves the calf with nothing available, so its flag stays 0.
    definePartQuery("q1", 54, {});                         // the calf's availability
    setRow("31", "name = 'Traps'", {{"Hit", int16_t{0}}}); // not selected

    const SelectionOutcome outcome = select();

    // The abs are marked through their word, but their row's ID names no picker.
    EXPECT_EQ(outcome.flags, "0000100000010000000");
    EXPECT_EQ(targetParts(), std::vector<std::string>{"Lats"});
}

TEST_F(SelectionRunTest, JointPainSparesTheHalfTheUserAgreesTo)
{
    const std::string allMarked = "0111111111110111110";
    struct Case {
        const char* what;
        test::FieldValues joints;
        std::deque<bool> answers;
        std::vector<std::string> titles;
        const char* flags;
    } const cases[] = {
        {"shoulder, Yes", {{"ShoulderJ", int16_t{1}}}, {true}, {"Confirmation"}, "0000001000000111110"},
        {"elbow, No", {{"ArmJ", int16_t{1}}}, {false}, {"Confirmation"}, "0111111111110111110"},
        {"knee, Yes", {{"KneeJ", int16_t{1}}}, {true}, {"Confirmation "}, "0111110111110000000"},
        {"pelvis and shoulder, both Yes",
         {{"GJ", int16_t{1}}, {"ShoulderJ", int16_t{1}}},
         {true, true},
         {"Confirmation", "Confirmation "},
         "0000000000000000000"},
        {"no pain: no question",
         {{"ShoulderJ", int16_t{0}}, {"KneeJ", Variant::null()}},
         {},
         {},
         "0111111111110111110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        // Every joint field is reset to null first, so pain set by an earlier case cannot raise a
        // question in this one.
        setIntake({{"ShoulderJ", Variant::null()},
                   {"ArmJ", Variant::null()},
                   {"GJ", Variant::null()},
                   {"KneeJ", Variant::null()}});
        setIntake(c.joints);
        // The question log and the run log are cleared, and this case's answers are queued in the
        // order the questions come.
        prompts.asked.clear();
        prompts.answers = c.answers;
        recorder.entries.clear();

        const SelectionOutcome outcome = select();

        EXPECT_EQ(outcome.flagsBeforeQuestions, allMarked) << "the log shows the flags before the questions";
        EXPECT_EQ(outcome.flags, c.flags);
        std::vector<std::string> titles;
        for (const auto& [question, title] : prompts.asked)
            titles.push_back(title);
        EXPECT_EQ(titles, c.titles);
        if (!prompts.asked.empty()) {
            // The plain title must go with the upper-body text, and the title with the blank with
            // the lower-body text.
            EXPECT_EQ(prompts.asked.front().first,
                      std::string(c.titles.front() == "Confirmation" ? kUpperBodyQuestion : kLowerBodyQuestion));
        }
        // Each picker that wrote rows must belong to a group whose flag survived the questions.
        for (const auto& [muscleName, slotCount] : slotsPerPicker())
            EXPECT_EQ(outcome.flags[groupIndex(groupOfMuscleName(muscleName))], '1') << muscleName << " spared";
        // With every flag cleared, no picker may run at all.
        if (outcome.flags == kNoMuscleFlags) {
            EXPECT_TRUE(targetParts().empty());
        }
    }
}

TEST_F(SelectionRunTest, RecoveringGroupsGetNoExercise)
{
    // Recovery codes 3 and 4 keep Pecs and Quads from being loaded, while a null code for the lats
    // does not count as recovering.
    setRecovery("Pecs", int16_t{3});
    setRecovery("Quads", int16_t{4});
    setRecovery("Lat", Variant::null());
    run.gMaxExercises = 30;
    select();

    db::Recordset workList = working.openRecordset("11");
    ASSERT_FALSE(workList.eof());
    for (; !workList.eof(); workList.moveNext()) {
        const std::string name = workList.field("Tname").toString();
        // None of the chosen exercises may load these parts, the ones this test ties to the two
        // recovering groups.
        for (const int part : {23, 24, 25, 26, 27, 39, 40, 41, 42, 43, 44})
            EXPECT_EQ(exerciseField(name, ("m" + std::to_string(part)).c_str()).toDouble(), 0) << name << " m" << part;
    }
    const std::vector<std::string> parts = targetParts();
    EXPECT_NE(std::find(parts.begin(), parts.end(), "Lats"), parts.end()) << "no code counts as recovered";
}

// The chest's list-only part (m28) belongs to no recovery test: at home the
// day after a bench press, the recovering chest takes the one home exercise
// that works that part alone, and none that loads the other chest parts.
TEST_F(SelectionRunTest, ARecoveringChestAtHomeTakesOnlyTheExerciseOfItsListOnlyPart)
{
    // Only the chest is in the order, and at home, so just its list-only part is left to serve.
    defineMuscleOrder("q65", {{"Pecs", 8}});
    setRecovery("Pecs", int16_t{5});
    run.gFloorlyMode = 1;
    run.gMaxExercises = 30;
    select();
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"(FL)Scapular Push-up"});
}

TEST_F(SelectionRunTest, TheWalkEndsRightAfterThePickerThatExceedsTheCap)
{
    // One-part groups: Traps 2 slots, Lats 1, Erectors 1, Calf then more.
    defineMuscleOrder("q65", {{"Traps", 2}, {"Lat", 5}, {"Erectors", 7}, {"Calf", 18}});
    struct Case {
        std::int16_t cap;
        std::vector<std::string> pickers;
    } const cases[] = {
        {3, {"Traps", "Lats", "Erectors"}},         // 4 > 3 ends the walk before the calf
        {4, {"Traps", "Lats", "Erectors", "Calf"}}, // a count equal to the cap goes on
        {1, {"Traps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        run.gMaxExercises = c.cap;
        select();
        std::vector<std::string> pickers;
        for (const auto& [part, slotCount] : slotsPerPicker())
            pickers.push_back(part);
        EXPECT_EQ(pickers, c.pickers);
    }
}

TEST_F(SelectionRunTest, ShippedOrderRespectsTheCap)
{
    for (const std::int16_t cap : {4, 6, 7}) {
        SCOPED_TRACE(cap);
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        run.gMaxExercises = cap;
        select();
        const auto pickers = slotsPerPicker();
        ASSERT_FALSE(pickers.empty());
        // Sums every picker but the last; the picker before the last must not have crossed the cap
        // yet.
        int beforeLast = 0;
        for (std::size_t i = 0; i + 1 < pickers.size(); ++i)
            beforeLast += pickers[i].second;
        EXPECT_LE(beforeLast, cap);
        // The run's count equals the slots of all pickers, the last one's included.
        EXPECT_EQ(run.gExerciseCount, beforeLast + pickers.back().second);
    }
}

TEST_F(SelectionRunTest, ASecondRunOnTheSameDayReusesTheDayRowAndCountsHandheldRowsOn)
{
    {
        // A row for an earlier day already exists, so the run must add its own row for the
        // direction day next to it.
        db::Recordset days = working.openRecordset("16");
        days.addNew();
        days.setField("Date", basic::DateSerial(2026, 3, 30));
        days.update();
    }
    select();
    const std::size_t firstCount = column("111", "ID").size();
    ASSERT_GT(firstCount, 0u);

    working.execute("DELETE FROM \"11\"");
    working.execute("DELETE FROM \"111\"");
    // The count is spoiled on purpose; the run must restart it from 0.
    run.gExerciseCount = 99;
    select();

    EXPECT_EQ(column("16", "Date").size(), 2u) << "one row for the earlier day, one for the direction day";
    const std::vector<std::string> ids = column("111", "ID");
    ASSERT_EQ(ids.size(), column("11", "Tname").size());
    // The IDs continue after the first run's although "111" was emptied, so the numbering does not
    // come from the rows left in that table.
    EXPECT_EQ(ids.front(), std::to_string(firstCount + 1));
    EXPECT_LE(run.gExerciseCount, run.gMaxExercises + 6) << "counted from 0 again";
}

TEST_F(SelectionRunTest, TheLogShowsTheFlagsThenEachStep)
{
    // Only the lats are ordered, so only flag 5 is set.
    defineMuscleOrder("q65", {{"Lat", 5}});
    select();
    ASSERT_FALSE(recorder.entries.empty());
    // The log writes a text of digits in its number form.
    EXPECT_EQ(recorder.entries.front(), "MuscleMatchSequence   100000000000000: ");
    EXPECT_NE(std::find(recorder.entries.begin(), recorder.entries.end(), "matched  Lat Pulldown: "),
              recorder.entries.end());
    // The last step logged is the method change for the lats' exercise.
    EXPECT_EQ(recorder.entries.back(), "Improving  Lat Pulldown,Pyramid,Pyramid,Lats,kg(kilogram): ");
}

// The pickers' own rules, each shown on one group.

TEST_F(SelectionRunTest, TheChestTakesAtMostTwoExercises)
{
    // A high cap, so that any stop comes from the chest picker's own limit of two.
    defineMuscleOrder("q65", {{"Pecs", 8}});
    run.gMaxExercises = 30;
    select();
    EXPECT_EQ(column("11", "Tname"), (std::vector<std::string>{"Bench Press(standard)", "Incline Bench Press"}));
}

TEST_F(SelectionRunTest, PassingTheLastRowOfALateChestPartEndsTheChestPicker)
{
    defineMuscleOrder("q65", {{"Pecs", 8}});
    // Parts 23, 24 and 27 get empty queries, and the pullover gets the list-only part 28, so which
    // exercises are chosen depends only on what q4 lists.
    for (const auto& [query, part] : {std::pair{"q49", 23}, {"q5", 24}, {"q47", 27}})
        definePartQuery(query, part, {});
    setExercise("Dumbbell Pullover", {{"m28", int16_t{1}}});
    struct Case {
        const char* what;
        std::vector<std::string> listOnlyPart;
        bool chestTrained;
    } const cases[] = {
        {"a last row that is no prime mover ends the picker", {"Dumbbell Pullover"}, false},
        {"an empty query hands on to the next place", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        // q4 is rebuilt for each case so that it lists exactly the given names and shows m28.
        working.execute("DROP VIEW \"q4\"");
        std::string in;
        for (const std::string& name : c.listOnlyPart)
            in += db::quoteCriteriaText(name);
        working.execute(
            "CREATE VIEW \"q4\" AS SELECT \"15\".rowid AS \"_rowid\", \"ID\", \"Tname\", \"WMeasure\", "
            "\"MaxW\", \"MiniWmeasure\", \"Tmethod\", \"Growth\", \"Notice\", \"Prime\", \"m28\" FROM \"15\" "
            "WHERE \"Tname\" IN (" +
            (in.empty() ? std::string("''") : in) + ")");
        select();
        // The pullover as the last row of its part ends the whole chest picker, while an empty
        // query moves on to the next place, where the chest finds an exercise.
        EXPECT_EQ(!targetParts().empty(), c.chestTrained);
    }
}

TEST_F(SelectionRunTest, AnEmptyFirstHamstringPartEndsThePicker)
{
    // The hamstrings' first part (45) is empty, and this alone stops the picker: no later part is
    // tried.
    defineMuscleOrder("q65", {{"Hams", 16}});
    definePartQuery("q55", 45, {});
    select();
    EXPECT_TRUE(targetParts().empty());
}

TEST_F(SelectionRunTest, AnEmptyPartHandsOnToTheNextPlaceAtOnce)
{
    defineMuscleOrder("q65", {{"Neck", 1}});
    selectNeck();
    // Part 2 is emptied and m3 is marked invalid in the part order, so only one neck exercise is
    // left to find.
    definePartQuery("q19", 2, {});
    working.execute("UPDATE \"PartOrder\" SET \"Valid\" = 0 WHERE \"Name\" = 'm3'");
    select();
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"Neck Machine Extension"});
}

TEST_F(SelectionRunTest, PartsAreServedInThePartOrder)
{
    defineMuscleOrder("q65", {{"Neck", 1}});
    selectNeck();
    // The neck's rows last, place 2 before place 1.
    working.execute("DROP VIEW \"qOrder\"");
    working.execute("CREATE VIEW \"qOrder\" AS SELECT \"Name\", \"Order1st\", \"Order2nd\", \"Valid\" FROM "
                    "\"PartOrder\" ORDER BY rowid");
    // The neck's place-1 rows are replaced and appended last, m3 (second place 2) before m2
    // (second place 1).
    working.execute("DELETE FROM \"PartOrder\" WHERE \"Order1st\" = 1");
    working.execute("INSERT INTO \"PartOrder\" VALUES ('m3', 1, 2, 1), ('m2', 1, 1, 1)");
    // A high cap lets both neck exercises be written, so their order shows the serving order.
    run.gMaxExercises = 30;
    select();
    EXPECT_EQ(column("11", "Tname"), (std::vector<std::string>{"Neck Machine Extension", "Neck Machine Flexion"}));
}

TEST_F(SelectionRunTest, APartValueOfOneIsPassedOver)
{
    defineMuscleOrder("q65", {{"Lat", 5}});
    // The first listed row is passed over, so the second one, the next in the query, is written.
    definePartQuery("q21", 33, {"Dumbbell Pullover", "Wide-Grip Lat Pulldown"});
    select();
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"Wide-Grip Lat Pulldown"});
}

TEST_F(SelectionRunTest, ANewCycleAddsTheLoadsOfTheExerciseItWrites)
{
    defineMuscleOrder("q65", {{"Lat", 5}});
    definePartQuery("q21", 33, {"Wide-Grip Lat Pulldown", "Lat Pulldown"});
    // Growth -9 with the default notice marks the row as waiting; the stalled Lat Pulldown (Growth
    // 90, Notice 5) starts a new cycle, and the waiting row is written.
    setExercise("Wide-Grip Lat Pulldown", {{"Growth", -9.0}}); // waits for the new cycle
    setExercise("Lat Pulldown", {{"Growth", 90.0}, {"Notice", int16_t{5}}});
    select();

    ASSERT_EQ(column("11", "Tname"), std::vector<std::string>{"Wide-Grip Lat Pulldown"});
    // Table "28" takes the written exercise's load on each muscle part.
    db::Recordset loads = working.openRecordset("28");
    for (int part = 1; part <= kMusclePartCount; ++part) {
        // The list-only chest part is left out of the comparison.
        if (part == kPectoralListOnlyPart)
            continue;
        const std::string column = "m" + std::to_string(part);
        EXPECT_EQ(loads.field(column).toDouble(), exerciseField("Wide-Grip Lat Pulldown", column.c_str()).toDouble())
            << column;
    }
}

// Cycles, recovery and a second run of the same day.

TEST_F(SelectionRunTest, AStallOnTheLastRowOfTheDaysPlaceStartsANewCycleOfThatPlaceOnly)
{
    // "q21" lists seven gym rows, then one Floorly row.
    defineMuscleOrder("q65", {{"Lat", 5}});
    struct Case {
        std::int16_t floorlyMode;
        const char* written;
    } const cases[] = {{0, "Lat Pulldown"}, {1, "(FL)Table Inverted Row"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        working.execute("DELETE FROM \"11\"");
        working.execute("DELETE FROM \"111\"");
        std::vector<std::string> ofPlace;
        std::vector<std::string> ofOtherPlace;
        // The rows of q21 are split into those of today's place (home or gym) and those of the
        // other place.
        for (const std::string& name : column("q21", "Tname"))
            (isFloorlyExercise(name) == (c.floorlyMode == 1) ? ofPlace : ofOtherPlace).push_back(name);
        // Every row of the day's place has changed its method but the last, which stalls now.
        for (const std::string& name : ofPlace)
            setExercise(name, {{"Growth", -9.0}, {"Notice", int16_t{4}}});
        // The last row of the place stalls with Notice 5, while every earlier row waits with
        // Growth -9.
        setExercise(ofPlace.back(), {{"Growth", 90.0}, {"Notice", int16_t{5}}});
        for (const std::string& name : ofOtherPlace)
            setExercise(name, {{"Growth", 95.0}, {"Notice", int16_t{1}}});
        run.gFloorlyMode = c.floorlyMode;

        select();

        EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{c.written});
        for (const std::string& name : ofPlace) {
            // A new cycle resets every row of the place to Growth -99 and Notice 0; the other
            // place's rows keep their values.
            EXPECT_EQ(exerciseField(name, "Growth").toDouble(), -99) << name;
            EXPECT_EQ(exerciseField(name, "Notice").toDouble(), 0) << name;
        }
        for (const std::string& name : ofOtherPlace) {
            EXPECT_EQ(exerciseField(name, "Growth").toDouble(), 95) << name << " keeps its own cycle";
            EXPECT_EQ(exerciseField(name, "Notice").toDouble(), 1) << name;
        }
    }
}

TEST_F(SelectionRunTest, ANewCycleTestsItsFirstRowForRecoveryLikeAnyOther)
{
    // Only the wrist extensors' part: Reverse Barbell Curl, which loads the
    // biceps, then Dumbbell Reverse Wrist Curl.
    defineMuscleOrder("q65", {{"Forearm", 11}});
    // Every forearm part but m5 is marked invalid, so only the wrist extensors are served.
    working.execute("UPDATE \"PartOrder\" SET \"Valid\" = 0 WHERE \"Order1st\" = 11 AND \"Name\" <> 'm5'");
    // With the biceps recovering, the first row of the new cycle (Reverse Barbell Curl) is skipped
    // like any other row.
    setRecovery("Biceps", int16_t{3});
    setExercise("Reverse Barbell Curl", {{"Growth", -9.0}});
    setExercise("Dumbbell Reverse Wrist Curl", {{"Growth", 90.0}, {"Notice", int16_t{5}}});

    select();

    const std::string curl = "Dumbbell Reverse Wrist Curl";
    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{curl});
    // 9 is the lowered load that a new cycle writes for this row.
    EXPECT_EQ(lastDirectionCell(curl).toString(), trainer::DirectionCell(9, exerciseField(curl, "Tmethod").toString()))
        << "lowered: the cycle is new";
    // The skipped row still takes the new cycle's reset.
    EXPECT_EQ(exerciseField("Reverse Barbell Curl", "Growth").toDouble(), -99);
}

TEST_F(SelectionRunTest, ASecondRunOfTheDayDirectsWhatTheFirstDid)
{
    defineMuscleOrder("q65", {{"Lat", 5}, {"Traps", 2}});
    // Growth 100 makes the lat exercise raise its MaxW of 60; the 60.3 in its cell matches the
    // raise for 60 with a step of 1.
    setExercise("Lat Pulldown", {{"Growth", 100.0}, {"MaxW", 60.0}});
    // The shrug stalls: the next shrug of the list takes its place today.
    setExercise("Barbell Shrug", {{"Growth", 95.0}, {"Notice", int16_t{5}}});

    select();
    // These snapshots are taken after the first run; the second run must reproduce every table
    // exactly, the catalogue included.
    const std::vector<std::string> workList = rows("11");
    const std::vector<std::string> handheld = column("111", "TName");
    const std::vector<std::string> days = rows("16");
    const std::vector<std::string> catalogue = rows("15");
    EXPECT_EQ(column("11", "Tname"), (std::vector<std::string>{"Lat Pulldown", "Dumbbell Shrug"}));
    EXPECT_EQ(lastDirectionCell("Lat Pulldown").toString(), " 60.3/Pyramid");

    working.execute("DELETE FROM \"11\"");
    working.execute("DELETE FROM \"111\"");
    select();

    EXPECT_EQ(rows("11"), workList);
    EXPECT_EQ(column("111", "TName"), handheld);
    EXPECT_EQ(rows("16"), days);
    EXPECT_EQ(rows("15"), catalogue) << "the raise is stored once";
}

TEST_F(SelectionRunTest, ASecondRunStartsTheDaysRowClean)
{
    defineMuscleOrder("q65", {{"Lat", 5}, {"Traps", 2}});
    select();
    const std::size_t dayRows = column("16", "Date").size();
    // The first run plans Lat Pulldown; this value is the baseline for the second run.
    ASSERT_EQ(lastDirectionCell("Lat Pulldown").toString(), " 10/Pyramid");

    // With the lats recovering, the second run plans only the shrug.
    setRecovery("Lat", int16_t{3}); // no lat exercise the second time
    working.execute("DELETE FROM \"11\"");
    working.execute("DELETE FROM \"111\"");
    select();

    EXPECT_EQ(column("11", "Tname"), std::vector<std::string>{"Barbell Shrug"});
    EXPECT_EQ(column("16", "Date").size(), dayRows);
    // The second run clears the day row's cells, so the lat cell left by the first run reads "0".
    EXPECT_EQ(lastDirectionCell("Lat Pulldown").toString(), "0") << "not planned by the second run";
    EXPECT_EQ(lastDirectionCell("Barbell Shrug").toString(), " 10/Pyramid");
}

// A row the selection needs and its tables do not hold, or a muscle order
// row whose word is not its number's, is named; nothing is chosen from it.
struct MissingRowCase {
    const char* what;
    const char* latWord; // the word of the muscle order's row of ID 5
    const char* damage;  // SQL on the working copy
    const char* named;
};

class MissingAndMismatchedRows : public SelectionRunTest, public ::testing::WithParamInterface<MissingRowCase> {};

TEST_P(MissingAndMismatchedRows, AreNamed)
{
    const MissingRowCase& c = GetParam();
    defineMuscleOrder("q65", {{c.latWord, 5}, {"Traps", 2}});
    // An empty damage string runs no SQL; the mismatch then comes from latWord alone.
    if (*c.damage)
        working.execute(c.damage);
    const std::string refusal = refusalOfSelection();
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingAndMismatchedRows,
    ::testing::Values(MissingRowCase{"AGroupMissingFromTheMuscleSelection", "Lat",
                                     R"(DELETE FROM "31" WHERE "name" = 'Lat')",
                                     R"(holds no row whose field "name" is "Lat")"},
                      MissingRowCase{"AFirstPartMissingFromThePartOrder", "Lat",
                                     R"(DELETE FROM "PartOrder" WHERE "Name" = 'm33')",
                                     R"(holds no row whose field "Name" is "m33")"},
                      MissingRowCase{"AnOrderRowWithAnotherGroupsWord", "Neck", "",
                                     R"(holds "Neck" in its field "Mname", where the word of muscle group 5 ("Lat"))"}),
    [](const auto& info) { return std::string(info.param.what); });

// The muscle order's words and the selection's "Option" rows are theirs in
// any letter case, the same on every desktop: on a Turkish one the C
// library's letter case would make "BICEPS" another word than "Biceps".
class SelectionOnEveryDesktop : public SelectionRunTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The desktop language is switched for as long as this member lives, which covers the whole
    // test body.
    const zuv::test::DesktopLanguage desktop_{GetParam()};
};

TEST_P(SelectionOnEveryDesktop, WordsInAnyLetterCaseAreTheirOwn)
{
    // Words in other letter cases must still match their groups under every desktop language, with
    // no refusal.
    defineMuscleOrder("q65", {{"BICEPS", 9}, {"traps", 2}});
    EXPECT_EQ(refusalOfSelection(), "");
    // An "Option" row ranks no group: its place is never read.
    working.execute(R"(INSERT INTO "31" ("name", "Order") VALUES ('OPTION', 'abc'))");
    EXPECT_EQ(refusalOfSelection(TrainingMode::OptimizedHit), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, SelectionOnEveryDesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

// A damaged value that decides which exercise, group or order is used, and
// that a query would pass over or sort elsewhere without a word (the part
// queries list an exercise by its number and part value, the muscle order
// by its balanced place), is named in the table that holds it, never in
// the query that shows it; nothing is chosen.
struct DecidingDamageCase {
    const char* what;
    const char* damage; // SQL on the working copy
    const char* named;
    TrainingMode mode = TrainingMode::BalancedHit;
};

class DecidingDamage : public SelectionRunTest, public ::testing::WithParamInterface<DecidingDamageCase> {};

TEST_P(DecidingDamage, IsNamedWhereItLiesAndNothingIsChosen)
{
    const DecidingDamageCase& c = GetParam();
    // The damage is applied to the working copy before the selection runs.
    working.execute(c.damage);
    const std::string refusal = refusalOfSelection(c.mode);
    EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    // Each refusal points the user to temp.mdb and names only a table, never one of these queries.
    EXPECT_NE(refusal.find("Please correct it in temp.mdb"), std::string::npos) << refusal;
    for (const char* query : {"\"q84\"", "\"q65\"", "\"q54\"", "\"q17\""})
        EXPECT_EQ(refusal.find(query), std::string::npos) << refusal;
    // A refused selection writes nothing to either list.
    EXPECT_TRUE(column("11", "Tname").empty());
    EXPECT_TRUE(column("111", "TName").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecidingDamage,
    ::testing::Values(
        DecidingDamageCase{
            "SquatNumberText", R"(UPDATE "15" SET "ID" = 'abc' WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "abc" in its field "ID", where a whole number from 1 to 160 belongs.)"},
        DecidingDamageCase{
            "SquatNumberNothing", R"(UPDATE "15" SET "ID" = NULL WHERE "Tname" = 'Squat')",
            R"(of table "15" holds nothing in its field "ID", where a whole number from 1 to 160 belongs.)"},
        DecidingDamageCase{
            "SquatNumberHuge", R"(UPDATE "15" SET "ID" = 1e308 WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "1E+308" in its field "ID", where a whole number from 1 to 160 belongs.)"},
        DecidingDamageCase{
            "SquatNumberNegative", R"(UPDATE "15" SET "ID" = -5 WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "-5" in its field "ID", where a whole number from 1 to 160 belongs.)"},
        DecidingDamageCase{
            "SquatNumberFraction", R"(UPDATE "15" SET "ID" = 4.5 WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "4.5" in its field "ID", where a whole number from 1 to 160 belongs.)"},
        DecidingDamageCase{
            "SquatPartText", R"(UPDATE "15" SET "m40" = 'abc' WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "abc" in its field "m40", where a whole number from 0 to 4 belongs.)"},
        DecidingDamageCase{
            "SquatPartHuge", R"(UPDATE "15" SET "m40" = 1e308 WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "1E+308" in its field "m40", where a whole number from 0 to 4 belongs.)"},
        DecidingDamageCase{"SquatPartNegative", R"(UPDATE "15" SET "m40" = -5 WHERE "Tname" = 'Squat')",
                           R"(of table "15" holds "-5" in its field "m40", where a whole number from 0 to 4 belongs.)"},
        DecidingDamageCase{
            "SquatPartFraction", R"(UPDATE "15" SET "m40" = 4.5 WHERE "Tname" = 'Squat')",
            R"(of table "15" holds "4.5" in its field "m40", where a whole number from 0 to 4 belongs.)"},
        DecidingDamageCase{
            "BalancedPlaceText", R"(UPDATE "MuscleOrder" SET "Balanced" = 'abc' WHERE "Mname" = 'Quads')",
            R"(The first row of table "MuscleOrder" holds "abc" in its field "Balanced", where a whole number from 1 to 19 belongs.)"},
        DecidingDamageCase{"BalancedPlaceHuge",
                           R"(UPDATE "MuscleOrder" SET "Balanced" = 1e308 WHERE "Mname" = 'Quads')",
                           R"(The first row of table "MuscleOrder" holds "1E+308" in its field "Balanced")"},
        DecidingDamageCase{"BalancedPlaceFraction",
                           R"(UPDATE "MuscleOrder" SET "Balanced" = 4.5 WHERE "Mname" = 'Quads')",
                           R"(The first row of table "MuscleOrder" holds "4.5" in its field "Balanced")"},
        DecidingDamageCase{"OrderNumberText", R"(UPDATE "MuscleOrder" SET "ID" = 'abc' WHERE "Mname" = 'Quads')",
                           R"(The first row of table "MuscleOrder" holds "abc" in its field "ID")"},
        DecidingDamageCase{
            "OrderNumberNothing", R"(UPDATE "MuscleOrder" SET "ID" = NULL WHERE "Mname" = 'Quads')",
            R"(The first row of table "MuscleOrder" holds nothing in its field "ID", where a whole number from 1 to 19 belongs.)"},
        DecidingDamageCase{
            "OrderNumberNegative", R"(UPDATE "MuscleOrder" SET "ID" = -5 WHERE "Mname" = 'Quads')",
            R"(The first row of table "MuscleOrder" holds "-5" in its field "ID", where a whole number from 1 to 19 belongs.)"},
        DecidingDamageCase{
            "OrderNumberFraction", R"(UPDATE "MuscleOrder" SET "ID" = 4.5 WHERE "Mname" = 'Quads')",
            R"(The first row of table "MuscleOrder" holds "4.5" in its field "ID", where a whole number from 1 to 19 belongs.)"},
        DecidingDamageCase{
            "OrderNumberNegativeOptimized", R"(UPDATE "MuscleOrder" SET "ID" = -5 WHERE "Mname" = 'Quads')",
            R"(The first row of table "MuscleOrder" holds "-5" in its field "ID")", TrainingMode::OptimizedHit},
        // In the "Optimized Hit" mode the groups' places come from their own
        // tables, whatever the installation's form of its order query.
        DecidingDamageCase{
            "BalancedPlaceNegativeOptimized",
            R"(UPDATE "MuscleOrder" SET "Balanced" = -5 WHERE "Mname" = 'Quads';
                              DROP VIEW "q64";
                              CREATE VIEW "q64" AS SELECT m."Mname" AS "Mname", m."ID" AS "ID" FROM "MuscleOrder" AS m
                              LEFT JOIN "31" AS s ON s."name" = m."Mname" COLLATE NOCASE AND s."name" <> 'Option'
                              ORDER BY COALESCE(s."Order", 32767), m."Balanced")",
            R"(The first row of table "MuscleOrder" holds "-5" in its field "Balanced", where a whole number from 1 to 19 belongs.)",
            TrainingMode::OptimizedHit},
        DecidingDamageCase{
            "PriorityPlaceTextOptimized", R"(UPDATE "31" SET "Order" = 'abc' WHERE "name" = 'Quads')",
            R"(Row 15 of table "31" holds "abc" in its field "Order", where a whole number from -32768 to 32767 belongs.)",
            TrainingMode::OptimizedHit},
        DecidingDamageCase{"PriorityPlaceFractionOptimized", R"(UPDATE "31" SET "Order" = 4.5 WHERE "name" = 'Quads')",
                           R"(Row 15 of table "31" holds "4.5" in its field "Order")", TrainingMode::OptimizedHit},
        DecidingDamageCase{"OrderWordText", R"(UPDATE "MuscleOrder" SET "Mname" = 'abc' WHERE "Mname" = 'Quads')",
                           R"(The first row of table "MuscleOrder" holds "abc" in its field "Mname")"},
        DecidingDamageCase{"SelectionHitText", R"(UPDATE "31" SET "Hit" = 'abc' WHERE "name" = 'Quads')",
                           R"(Row 15 of table "31" holds "abc" in its field "Hit")"},
        DecidingDamageCase{"SelectionNameText", R"(UPDATE "31" SET "name" = 'abc' WHERE "name" = 'Quads')",
                           R"(The table "31" holds no row whose field "name" is "Quads")"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zuv::direction
