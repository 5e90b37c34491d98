// Tests of the booking of a training feedback day on the shipped database:
// the day rows of "17" and "25" added once, the history cells, the progress
// fields of "15" per outcome, the muscle hits of the exercises done, a
// repeated booking of the same day, the Floorly way of load, the numbering
// of history rows, exercises that cannot be booked, and a failure part-way
// that leaves every table as it was.
#include "group_fields.h"
#include "records_booking.h"
#include "training_tally.h"

#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zuv::training {
namespace {

using basic::Date;
using basic::DateSerial;
using basic::Variant;

const Date kDay = DateSerial(2026, 3, 12);

struct WorkEntry {
    std::string name;
    std::string method;
    float result;
    std::string wayOfLoad = {};
};

class Booking : public testing::Test {
protected:
    void SetUp() override
    {
        db::Recordset workList = db.openRecordset("11");
        while (workList.recordCount() > 0) {
            workList.moveLast();
            workList.deleteCurrent();
        }
    }

    void addRow(std::string_view table, const std::vector<std::pair<std::string, Variant>>& fields)
    {
        db::Recordset rs = db.openRecordset(table);
        rs.addNew();
        for (const auto& [name, value] : fields)
            rs.setField(name, value);
        rs.update();
    }

    // A direction day with the planned cells of its exercises.
    void planDay(Date day, const std::vector<std::pair<std::string, std::string>>& cells)
    {
        std::vector<std::pair<std::string, Variant>> fields = {{"Date", Variant(day)}};
        for (const auto& [name, cell] : cells)
            fields.emplace_back(name, Variant(cell));
        addRow("16", fields);
    }

    void setWorkList(const std::vector<WorkEntry>& entries)
    {
        SetUp();
        for (const WorkEntry& e : entries)
            addRow("11", {{"Tname", Variant(e.name)},
                          {"Tmethod", Variant(e.method)},
                          {"MaxWResult", Variant(e.result)},
                          {"Explanation", Variant(e.wayOfLoad)}});
    }

    db::Recordset exercise(const std::string& name)
    {
        db::Recordset rs = db.openRecordset("15");
        rs.findFirst("Tname = " + db::quoteCriteriaText(name));
        EXPECT_FALSE(rs.noMatch()) << name;
        return rs;
    }

    void setProgress(const std::string& name, double maxW, std::int16_t notice)
    {
        db::Recordset rs = exercise(name);
        rs.edit();
        rs.setField("MaxW", Variant(maxW));
        rs.setField("Notice", Variant(notice));
        rs.update();
    }

    Variant lastRowField(std::string_view table, std::string_view field)
    {
        db::Recordset rs = db.openRecordset(table);
        rs.moveLast();
        return rs.field(field);
    }

    int rows(std::string_view table) { return db.openRecordset(table).recordCount(); }

    // A planned day of squats and deadlifts, both with a working load of 10.
    void planSquatAndDeadlift()
    {
        planDay(kDay, {{"Squat", " 60/Straight"}, {"Deadlift", " 70/Straight"}});
        setProgress("Squat", 10, 0);
        setProgress("Deadlift", 10, 0);
    }

    // The booking's refusal of the day, after which no history row and no
    // muscle hits are booked.
    std::string refusalBookingNoDay()
    {
        const int historyRows = rows("17");
        const int hitRows = rows("25");
        std::string refusal;
        try {
            saveTrainingHistory(db, TrainingPlace::Gym);
            ADD_FAILURE() << "the list was booked";
        } catch (const db::DbError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(rows("17"), historyRows);
        EXPECT_EQ(rows("25"), hitRows);
        return refusal;
    }

    // The booking's refusal of the day, after which nothing of it is
    // booked: no history row, no muscle hits, no load changed.
    std::string refusedBooking()
    {
        const std::string deadliftLoad = exercise("Deadlift").field("MaxW").toString();
        const std::string refusal = refusalBookingNoDay();
        EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 10);
        EXPECT_EQ(exercise("Deadlift").field("MaxW").toString(), deadliftLoad);
        return refusal;
    }

    // The last "25" row's counts by field word.
    std::map<std::string_view, double> lastDayHits()
    {
        std::map<std::string_view, double> hits;
        for (std::string_view field : groupFields())
            hits[field] = lastRowField("25", field).toDouble();
        return hits;
    }

    // What the named done exercises add up to, by the catalogue's parts.
    std::map<std::string_view, double> hitsOf(const std::vector<std::string>& names)
    {
        std::map<std::string_view, double> hits;
        for (std::string_view field : groupFields())
            hits[field] = 0;
        for (const std::string& name : names) {
            db::Recordset rs = exercise(name);
            MusclePartValues parts;
            for (int part = 1; part <= kMusclePartCount; ++part)
                parts[static_cast<std::size_t>(part - 1)] = rs.field("m" + std::to_string(part)).toDouble();
            const auto increments = muscleHitIncrements(parts);
            for (std::string_view field : groupFields())
                hits[field] +=
                    increments[static_cast<std::size_t>(direction::groupIndex(*direction::groupFromFieldWord(field)))];
        }
        return hits;
    }

    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
};

struct OutcomeCase {
    std::string name;
    std::string plannedCell;
    std::string method;
    float result;
    std::string cell;
    double growth;
    double maxW;
    int notice;
};

TEST_F(Booking, FirstBookingOfTheDayByOutcome)
{
    const OutcomeCase cases[] = {
        {"Bench Press(standard)", " 60/Straight", "Straight", 0, "0", 99, 10, 3},
        {"Squat", " 60/Straight", "Straight", 60.005f, " 60.005/Straight", 100, 10, 3},
        {"Deadlift", " 100/Pyramid", "Pyramid", 99.6f, " 99.6/Pyramid", 100, 99.6, 3},
        {"Barbell Row", " 100/Straight", "Straight", 99.5f, " 99.5/Straight", 99.5, 99.5, 4},
        {"Lat Pulldown", " 100/Drop", "Drop", 90, " 90/Drop", 90, 90, 4},
        {"Wide-Grip Lat Pulldown", " 50/Straight", "Straight", 55, " 55/Straight", 100, 55, 3},
        // Booked as it came; the next analysis start holds MaxW to 999.
        {"Overhead Press", " 900/Straight", "Straight", 1250, " 1250/Straight", 100, 1250, 3},
        {"Front Squat", " 1/RestAndPose", "RestAndPose", 0.5f, " .5/RestAndPose", 50, 0.5, 4},
    };
    std::vector<std::pair<std::string, std::string>> plan;
    std::vector<WorkEntry> work;
    std::vector<std::string> done;
    for (const OutcomeCase& c : cases) {
        plan.emplace_back(c.name, c.plannedCell);
        work.push_back({c.name, c.method, c.result});
        setProgress(c.name, 10, 3);
        if (c.result != 0)
            done.push_back(c.name);
    }
    planDay(kDay - 2, {{"Squat", " 1/Straight"}});
    planDay(kDay, plan);
    setWorkList(work);
    const int historyRows = rows("17");
    const int hitRows = rows("25");

    const BookingOutcome outcome = saveTrainingHistory(db, TrainingPlace::Gym);

    EXPECT_EQ(outcome.day, kDay);
    EXPECT_TRUE(outcome.dayRowsAdded);
    EXPECT_TRUE(outcome.notBooked.empty());
    EXPECT_EQ(outcome.booked.size(), std::size(cases));
    ASSERT_EQ(rows("17"), historyRows + 1);
    EXPECT_EQ(rows("25"), hitRows + 1);
    EXPECT_EQ(lastRowField("17", "ID"), Variant(std::int16_t{1})) << "the seed row is numbered 0";
    EXPECT_EQ(lastRowField("17", "Date").toDate(), kDay);
    EXPECT_EQ(lastRowField("17", "Hack Squat"), Variant("0")) << "outside the list: the column default";
    EXPECT_EQ(lastRowField("25", "Date").toDate(), kDay);
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lastRowField("17", c.name), Variant(c.cell));
        db::Recordset row = exercise(c.name);
        EXPECT_EQ(row.field("Growth").toDouble(), c.growth);
        EXPECT_EQ(row.field("MaxW").toDouble(), c.maxW);
        EXPECT_EQ(row.field("Notice").toDouble(), c.notice);
    }
    EXPECT_EQ(lastDayHits(), hitsOf(done));
}

TEST_F(Booking, LeavingThePageAgainRebooksTheSameRows)
{
    planDay(kDay, {{"Squat", " 100/Straight"}, {"Deadlift", " 100/Straight"}, {"Leg Press", " 100/Straight"}});
    for (const char* name : {"Squat", "Deadlift", "Leg Press"})
        setProgress(name, 100, 2);
    setWorkList({{"Squat", "Straight", 90}, {"Deadlift", "Straight", 0}, {"Leg Press", "Straight", 101}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    const int historyRows = rows("17");
    const int hitRows = rows("25");

    const BookingOutcome again = saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_FALSE(again.dayRowsAdded);
    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(rows("25"), hitRows);
    EXPECT_EQ(exercise("Squat").field("Notice").toDouble(), 3) << "one miss for one day";
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 90);
    EXPECT_EQ(lastDayHits(), hitsOf({"Squat", "Leg Press"})) << "the day's hits counted once";

    // Corrected entries: the miss is taken back, the new exercise done counts.
    setWorkList({{"Squat", "Straight", 100}, {"Deadlift", "Straight", 80}, {"Leg Press", "Straight", 101}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(lastRowField("17", "Squat"), Variant(" 100/Straight"));
    EXPECT_EQ(lastRowField("17", "Deadlift"), Variant(" 80/Straight"));
    EXPECT_EQ(exercise("Squat").field("Growth").toDouble(), 100);
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 100) << "the planned working value again";
    EXPECT_EQ(exercise("Squat").field("Notice").toDouble(), 2);
    EXPECT_EQ(exercise("Deadlift").field("Notice").toDouble(), 3);
    EXPECT_EQ(lastDayHits(), hitsOf({"Squat", "Deadlift", "Leg Press"}));
}

// A corrected result ends as one booking of the final figures would, also
// where the plan is not the working value: a lowered day plans 0.9 x MaxW,
// a raised day more than MaxW.
TEST_F(Booking, ACorrectedBookingEndsAsOneBookingOfTheFinalFigures)
{
    struct Case {
        const char* name;
        const char* plannedCell;
        float first;
        float corrected;
    };
    const Case cases[] = {
        {"Squat", " 90/Straight", 80, 90},       // lowered: MaxW 100, plan 90
        {"Deadlift", " 90/Straight", 95, 0},     // lowered, then not done
        {"Leg Press", " 102/Straight", 80, 102}, // raised, then as planned
        {"Bench Press(standard)", " 100/Straight", 0, 80},
    };
    std::vector<std::pair<std::string, std::string>> plan;
    std::vector<WorkEntry> first;
    std::vector<WorkEntry> corrected;
    for (const Case& c : cases) {
        plan.emplace_back(c.name, c.plannedCell);
        first.push_back({c.name, "Straight", c.first});
        corrected.push_back({c.name, "Straight", c.corrected});
    }
    planDay(kDay, plan);

    std::map<std::string, std::pair<double, double>> once; // MaxW, Notice after one booking
    for (const Case& c : cases)
        setProgress(c.name, 100, 2);
    setWorkList(corrected);
    saveTrainingHistory(db, TrainingPlace::Gym);
    for (const Case& c : cases)
        once[c.name] = {exercise(c.name).field("MaxW").toDouble(), exercise(c.name).field("Notice").toDouble()};
    EXPECT_EQ(once["Squat"], std::pair(100.0, 2.0)) << "a lowered day done as planned keeps MaxW";

    // The same day from the start: booked, corrected, booked again.
    db::Recordset history = db.openRecordset("17");
    history.moveLast();
    history.deleteCurrent();
    db::Recordset hits = db.openRecordset("25");
    hits.moveLast();
    hits.deleteCurrent();
    db.execute("DELETE FROM \"BookingBase\"");
    for (const Case& c : cases)
        setProgress(c.name, 100, 2);
    setWorkList(first);
    saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 80);
    setWorkList(corrected);
    saveTrainingHistory(db, TrainingPlace::Gym);
    saveTrainingHistory(db, TrainingPlace::Gym);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exercise(c.name).field("MaxW").toDouble(), once[c.name].first);
        EXPECT_EQ(exercise(c.name).field("Notice").toDouble(), once[c.name].second);
    }
}

TEST_F(Booking, TheBasesOfAnEarlierDayAreNotUsed)
{
    planDay(kDay - 1, {{"Squat", " 100/Straight"}});
    setProgress("Squat", 100, 2);
    setWorkList({{"Squat", "Straight", 80}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    ASSERT_EQ(exercise("Squat").field("MaxW").toDouble(), 80);

    planDay(kDay, {{"Squat", " 80/Straight"}});
    setWorkList({{"Squat", "Straight", 70}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    setWorkList({{"Squat", "Straight", 80}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 80) << "the day before's booking stands";
    EXPECT_EQ(exercise("Squat").field("Notice").toDouble(), 3) << "the day before's miss stands";
    EXPECT_EQ(db.openRecordset("BookingBase").recordCount(), 1);
}

TEST_F(Booking, FloorlySavesTheWayOfLoadDoneOrNot)
{
    planDay(kDay, {{"(FL)Push-up", " 12/30"}, {"(FL)Crunch", " 20/10"}});
    setWorkList({{"(FL)Push-up", "30", 14.8f, "Feet on a chair."}, {"(FL)Crunch", "10", 0, "Hands behind the head."}});

    saveTrainingHistory(db, TrainingPlace::Floorly);

    EXPECT_EQ(lastRowField("17", "(FL)Push-up"), Variant(" 14.8/30"));
    EXPECT_EQ(lastRowField("17", "(FL)Crunch"), Variant("0"));
    EXPECT_EQ(exercise("(FL)Push-up").field("Explanation"), Variant("Feet on a chair."));
    EXPECT_EQ(exercise("(FL)Crunch").field("Explanation"), Variant("Hands behind the head."));
    EXPECT_EQ(exercise("(FL)Push-up").field("MaxW").toDouble(), 14.8) << "the decimal the Single stands for";

    setWorkList({{"(FL)Crunch", "10", 0, "Changed."}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_EQ(exercise("(FL)Crunch").field("Explanation"), Variant("Hands behind the head."))
        << "only the Floorly booking saves it";
}

TEST_F(Booking, HistoryRowsNumberOnFromTheLastRow)
{
    const struct {
        const char* what;
        std::optional<std::int16_t> lastId; // empty: an empty history
        Variant newId;
    } cases[] = {
        {"after a booked row", std::int16_t{41}, Variant(std::int16_t{42})},
        {"after a date-only row of a day without training", std::int16_t{0}, Variant(std::int16_t{1})},
        {"at the top of the 16-bit range", std::int16_t{32767}, Variant(std::int16_t{32767})},
        {"into an empty history, with no number of its own", std::nullopt, Variant(std::int16_t{0})},
    };
    planDay(kDay, {{"Squat", " 60/Straight"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute("DELETE FROM \"17\"");
        if (c.lastId)
            addRow("17", {{"ID", Variant(*c.lastId)}, {"Date", Variant(kDay - 1)}});
        setWorkList({{"Squat", "Straight", 60}});
        EXPECT_TRUE(saveTrainingHistory(db, TrainingPlace::Gym).dayRowsAdded);
        EXPECT_EQ(lastRowField("17", "ID"), c.newId);
        EXPECT_EQ(lastRowField("17", "Squat"), Variant(" 60/Straight"));
    }
}

TEST_F(Booking, SameDayAsADateOnlyRowKeepsEarlierHits)
{
    // The day was first directed without training: "17" got its date-only
    // row, "25" did not; the last "25" row is an earlier training day.
    planDay(kDay, {{"Squat", " 60/Straight"}});
    addRow("25", {{"Date", Variant(kDay - 3)}, {"Quads", Variant(std::int16_t{4})}});
    addRow("17", {{"Date", Variant(kDay)}});
    setWorkList({{"Squat", "Straight", 60}});
    const int historyRows = rows("17");
    const int hitRows = rows("25");

    EXPECT_FALSE(saveTrainingHistory(db, TrainingPlace::Gym).dayRowsAdded);

    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(lastRowField("17", "Squat"), Variant(" 60/Straight"));
    ASSERT_EQ(rows("25"), hitRows + 1);
    EXPECT_EQ(lastRowField("25", "Date").toDate(), kDay);
    EXPECT_EQ(lastDayHits(), hitsOf({"Squat"}));
    db::Recordset hits = db.openRecordset("25");
    hits.moveLast();
    hits.movePrevious();
    EXPECT_EQ(hits.field("Quads").toDouble(), 4);
}

// Two days under one date (the clock set back over a day without training
// in between) are two days: the later day's booking adds its own rows and
// starts from the earlier day's booked figures, and the earlier day's hits
// and miss stand.
TEST_F(Booking, AnEarlierDayOfTheSameDateKeepsItsHitsAndItsBooking)
{
    planDay(kDay, {{"Squat", " 100/Straight"}});
    setProgress("Squat", 100, 2);
    setWorkList({{"Squat", "Straight", 80}});
    saveTrainingHistory(db, TrainingPlace::Gym);
    ASSERT_EQ(exercise("Squat").field("Notice").toDouble(), 3);
    planDay(kDay + 1, {});
    addRow("17", {{"Date", Variant(kDay + 1)}});
    const int hitRows = rows("25");

    planDay(kDay, {{"Squat", " 80/Straight"}});
    setWorkList({{"Squat", "Straight", 80}});
    EXPECT_TRUE(saveTrainingHistory(db, TrainingPlace::Gym).dayRowsAdded);

    ASSERT_EQ(rows("25"), hitRows + 1);
    EXPECT_EQ(lastDayHits(), hitsOf({"Squat"}));
    db::Recordset hits = db.openRecordset("25");
    hits.moveLast();
    hits.movePrevious();
    EXPECT_EQ(hits.field("Date").toDate(), kDay);
    EXPECT_EQ(hits.field("Quads").toDouble(), hitsOf({"Squat"})["Quads"]) << "the earlier day's hits stand";
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 80) << "the earlier day's booking stands";
    EXPECT_EQ(exercise("Squat").field("Notice").toDouble(), 3) << "the earlier day's miss stands";
}

TEST_F(Booking, PlannedValueFromTheNewestPlanningCell)
{
    const struct {
        const char* what;
        std::vector<std::string> cellsOldestFirst;
        float result;
        double growth;
        double maxW;
    } cases[] = {
        {"today's cell says not planned: an earlier plan counts", {" 80/Straight", "0"}, 72, 90, 72},
        {"no plan at all: the result is its own plan", {"0", "0"}, 72, 100, 10},
        {"a plan of 0 cannot be divided by: any result is kept", {" 0/Straight"}, 72, 100, 72},
        {"a plan without a slash", {" 80"}, 72, 90, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute("DELETE FROM \"16\"");
        for (std::size_t i = 0; i < c.cellsOldestFirst.size(); ++i)
            planDay(kDay - static_cast<int>(c.cellsOldestFirst.size() - 1 - i), {{"Squat", c.cellsOldestFirst[i]}});
        setProgress("Squat", 10, 0);
        setWorkList({{"Squat", "Straight", c.result}});
        saveTrainingHistory(db, TrainingPlace::Gym);
        db::Recordset row = exercise("Squat");
        EXPECT_EQ(row.field("Growth").toDouble(), c.growth);
        EXPECT_EQ(row.field("MaxW").toDouble(), c.maxW);
    }
}

TEST_F(Booking, ExercisesThatCannotBeBooked)
{
    db.createField("16", {"O'Neil Row", db::FieldType::Text});
    db.createField("17", {"O'Neil Row", db::FieldType::Text});
    db.createField("17", {"Only In History", db::FieldType::Text});
    for (const char* name : {"O'Neil Row", "No Such Column", "Only In History"})
        addRow("15", {{"Tname", Variant(name)}, {"MaxW", Variant(10.0)}, {"Notice", Variant(std::int16_t{0})}});
    planDay(kDay, {{"O'Neil Row", " 40/Straight"}, {"Squat", " 60/Straight"}});
    setWorkList({{"O'Neil Row", "Straight", 44},
                 {"No Such Column", "Straight", 50},
                 {"Only In History", "Straight", 50},
                 {"Squat", "Straight", 60}});

    const BookingOutcome outcome = saveTrainingHistory(db, TrainingPlace::Gym);

    EXPECT_EQ(outcome.booked, (std::vector<std::string>{"O'Neil Row", "Squat"}));
    ASSERT_EQ(outcome.notBooked.size(), 2u);
    EXPECT_EQ(outcome.notBooked[0].reason, NotBookedReason::NoHistoryColumn);
    EXPECT_EQ(outcome.notBooked[1].reason, NotBookedReason::NoDirectionColumn);
    EXPECT_EQ(notBookedMessage(outcome.notBooked[0]),
              "The result of No Such Column was not recorded: the training history has no column for it.");
    EXPECT_EQ(lastRowField("17", "O'Neil Row"), Variant(" 44/Straight"));
    EXPECT_EQ(exercise("O'Neil Row").field("MaxW").toDouble(), 44);
    EXPECT_EQ(lastRowField("17", "Deadlift"), Variant("0")) << "not in the list";
}

// A work-list row that names no exercise of the catalogue: the feedback
// sheet showed it and every row after it, so nothing of the list is booked,
// and the row, the table and the field are named.
struct DamagedWorkList {
    const char* name;
    std::vector<Variant> names; // Tname of each row in turn
    const char* namedRow;
    const char* held;
};

void PrintTo(const DamagedWorkList& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedWorkLists : public Booking, public testing::WithParamInterface<DamagedWorkList> {};

TEST_P(DamagedWorkLists, AreRefusedNamingTheRowAndBookNothing)
{
    const DamagedWorkList& c = GetParam();
    planSquatAndDeadlift();
    SetUp();
    for (const Variant& name : c.names)
        addRow("11", {{"Tname", name}, {"Tmethod", Variant("Straight")}, {"MaxWResult", Variant(80.0f)}});

    EXPECT_EQ(refusedBooking(),
              std::string(c.namedRow) + " of table \"11\" holds " + c.held +
                  " in its field \"Tname\", where the name of an exercise of the exercise list belongs. "
                  "Please correct it in temp.mdb with a database tool, then try again.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWorkLists,
    testing::Values(
        DamagedWorkList{"NullBetweenExercises",
                        {Variant("Squat"), Variant::null(), Variant("Deadlift"), Variant("Squat")},
                        "Row 2",
                        "nothing"},
        DamagedWorkList{
            "NullFirst", {Variant::null(), Variant("Squat"), Variant("Deadlift")}, "The first row", "nothing"},
        DamagedWorkList{"EmptyLast", {Variant("Squat"), Variant("Deadlift"), Variant("")}, "The last row", "nothing"},
        DamagedWorkList{
            "Blanks", {Variant("Squat"), Variant("  "), Variant("Deadlift")}, "The row before the last", "\"  \""},
        DamagedWorkList{"OnlyANull", {Variant::null()}, "The only row", "nothing"},
        DamagedWorkList{"NoTrainAmongExercises",
                        {Variant("Squat"), Variant("NoTrain"), Variant("Deadlift")},
                        "The row before the last",
                        "\"NoTrain\""},
        DamagedWorkList{
            "ANumber", {Variant("Squat"), Variant("-5"), Variant("Deadlift")}, "The row before the last", "\"-5\""},
        DamagedWorkList{"AnotherLetterCase", {Variant("Squat"), Variant("deadlift")}, "The last row", "\"deadlift\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A working load or a miss count no exercise can have, where the booking
// keeps the day's base, or a part value no part can hold (0 to 4), which
// the tally of a done exercise would count as it stands: named by table and
// field, and nothing is booked.
struct DamagedBase {
    const char* field;
    const char* stored;
};

void PrintTo(const DamagedBase& c, std::ostream* os)
{
    *os << c.field << " " << c.stored;
}

class DamagedProgressBases : public Booking, public testing::WithParamInterface<DamagedBase> {};

TEST_P(DamagedProgressBases, AreNamedAndBookNothing)
{
    const DamagedBase& c = GetParam();
    planSquatAndDeadlift();
    setWorkList({{"Squat", "Straight", 60}, {"Deadlift", "Straight", 80}});
    db.execute(std::string("UPDATE \"15\" SET \"") + c.field + "\" = " + c.stored + " WHERE \"Tname\" = 'Deadlift'");

    const std::string refusal = refusedBooking();
    EXPECT_NE(refusal.find("table \"15\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(std::string("field \"") + c.field + "\""), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedProgressBases,
                         testing::Values(DamagedBase{"MaxW", "-5"}, DamagedBase{"MaxW", "1e308"},
                                         DamagedBase{"Notice", "-5"}, DamagedBase{"Notice", "1.5"},
                                         DamagedBase{"m21", "-5"}, DamagedBase{"m22", "4.5"}, DamagedBase{"m56", "-5"},
                                         DamagedBase{"m33", "5"}),
                         [](const auto& info) {
                             const std::string stored = info.param.stored;
                             return std::string(info.param.field) + (stored == "-5" ? "BelowNothing"
                                                                     : stored == "1.5" || stored == "4.5" ? "BetweenTwo"
                                                                     : stored == "5"                      ? "AboveAny"
                                                                                                          : "Huge");
                         });

// The direction day a result is booked against: a plan cell whose number
// no plan can be (a failed set would be booked as a success against it, or
// the booking would end in a bare overflow) or a date no day can have (the
// day's rows would be dated by it) is named by its row, table and field
// before anything is booked.
struct DamagedDirectionDay {
    const char* name;
    const char* field;
    const char* stored; // as SQL writes it
    const char* named;  // the sentence's start, naming the row and what it holds
};

void PrintTo(const DamagedDirectionDay& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDirectionDays : public Booking, public testing::WithParamInterface<DamagedDirectionDay> {};

TEST_P(DamagedDirectionDays, AreNamedAndBookNothing)
{
    const DamagedDirectionDay& c = GetParam();
    planDay(kDay - 1, {{"Squat", " 55/Straight"}, {"Deadlift", " 65/Straight"}});
    planSquatAndDeadlift();
    setWorkList({{"Squat", "Straight", 60}, {"Deadlift", "Straight", 32.3f}});
    db.execute(std::string("UPDATE \"16\" SET \"") + c.field + "\" = " + c.stored +
               " WHERE rowid = (SELECT max(rowid) FROM \"16\")");

    const std::string refusal = refusedBooking();
    EXPECT_EQ(refusal.find(std::string(c.named) + " in its field \"" + c.field + "\""), 0u) << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDirectionDays,
    testing::Values(
        DamagedDirectionDay{"PlanBelowNothing", "Deadlift", "'-5'", "The last row of table \"16\" holds \"-5\""},
        DamagedDirectionDay{"PlanAsText", "Deadlift", "'abc'", "The last row of table \"16\" holds \"abc\""},
        DamagedDirectionDay{"PlanAsTextBeforeItsMethod", "Deadlift", "'abc/Straight'",
                            "The last row of table \"16\" holds \"abc/Straight\""},
        DamagedDirectionDay{"PlanBeyondAnyNumber", "Squat", "'1e308'", "The last row of table \"16\" holds \"1e308\""},
        DamagedDirectionDay{"PlanBeyondAnyDouble", "Squat", "' 1e999/Straight'",
                            "The last row of table \"16\" holds \" 1e999/Straight\""},
        DamagedDirectionDay{"PlanBeyondASingle", "Squat", "' 1E+39/Straight'",
                            "The last row of table \"16\" holds \" 1E+39/Straight\""},
        DamagedDirectionDay{"DateBeforeAnyDay", "Date", "-5", "The last row of table \"16\" holds \"1899/12/25\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A day far ahead is one a wrong clock can write: the user's history, booked
// as it is dated.
TEST_F(Booking, ADirectionDayFarAheadIsBookedAsDated)
{
    const Date farAhead = DateSerial(2999, 1, 1);
    planDay(farAhead, {{"Squat", " 60/Straight"}});
    setWorkList({{"Squat", "Straight", 60}});
    EXPECT_EQ(saveTrainingHistory(db, TrainingPlace::Gym).day, farAhead);
    EXPECT_EQ(lastRowField("17", "Date").toDate(), farAhead);
    EXPECT_EQ(lastRowField("25", "Date").toDate(), farAhead);
}

// The catalogue's name of a work-list exercise damaged since the morning's
// direction: the work list still names the exercise by its number, so the
// catalogue's row of that number is named, where the damage lies, and not
// the work list that holds the sound name.
TEST_F(Booking, ARenamedCatalogueRowIsNamedInTheCatalogue)
{
    const struct {
        const char* stored;
        const char* held;
    } cases[] = {{"'Side-Lying Squat'", "\"Side-Lying Squat\""}, {"NULL", "nothing"}, {"'-5'", "\"-5\""}};
    const std::string number = exercise("Squat").field("ID").toString();
    const int squatRow = exercise("Squat").absolutePosition();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        db.execute("UPDATE \"15\" SET \"Tname\" = 'Squat' WHERE \"ID\" = " + number);
        planSquatAndDeadlift();
        setWorkList({{"Squat", "Straight", 60}, {"Deadlift", "Straight", 80}});
        db.execute("UPDATE \"11\" SET \"ID\" = " + number + " WHERE \"Tname\" = 'Squat'");
        db.execute(std::string("UPDATE \"15\" SET \"Tname\" = ") + c.stored + " WHERE \"ID\" = " + number);

        EXPECT_EQ(refusalBookingNoDay(),
                  "Row " + std::to_string(squatRow + 1) + " of table \"15\" holds " + c.held +
                      " in its field \"Tname\", where \"Squat\", the name the day's work list (table \"11\") gives "
                      "exercise " +
                      number + ", belongs. Please correct it in temp.mdb with a database tool, then try again.");
        db::Recordset squat = db.openRecordset("15");
        squat.findFirst("ID = " + number);
        EXPECT_EQ(squat.field("MaxW").toDouble(), 10) << "no load changed";
    }
}

TEST_F(Booking, ANoTrainingListBooksNoExercise)
{
    planDay(kDay, {{"Squat", " 60/Straight"}});
    setWorkList({{"NoTrain", "", 0}});
    const BookingOutcome outcome = saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_TRUE(outcome.booked.empty());
    EXPECT_TRUE(outcome.notBooked.empty());
}

TEST_F(Booking, AnEmptyWorkListStillStartsTheDay)
{
    planDay(kDay, {{"Squat", " 60/Straight"}});
    setProgress("Squat", 10, 0);
    const int historyRows = rows("17");
    const int hitRows = rows("25");
    const BookingOutcome outcome = saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_TRUE(outcome.dayRowsAdded);
    EXPECT_TRUE(outcome.booked.empty());
    EXPECT_EQ(rows("17"), historyRows + 1);
    EXPECT_EQ(rows("25"), hitRows + 1);
    EXPECT_EQ(lastRowField("17", "Squat"), Variant("0"));
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 10);
}

TEST_F(Booking, NothingToBookWithoutADirectionDay)
{
    setWorkList({{"Squat", "Straight", 60}});
    const int historyRows = rows("17");
    const BookingOutcome outcome = saveTrainingHistory(db, TrainingPlace::Gym);
    EXPECT_FALSE(outcome.day);
    EXPECT_EQ(rows("17"), historyRows);
}

TEST_F(Booking, AFailurePartWayBooksNothing)
{
    planDay(kDay, {{"Squat", " 60/Straight"}, {"Deadlift", " 60/Straight"}});
    setProgress("Squat", 10, 0);
    setWorkList({{"Squat", "Straight", 70}, {"Deadlift", "Straight", 70}});
    // The second exercise's progress cannot be written, after the day's
    // rows and the first exercise's.
    db.execute("CREATE TRIGGER refuse AFTER UPDATE ON \"15\" WHEN NEW.\"Tname\" = 'Deadlift' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const int historyRows = rows("17");
    const int hitRows = rows("25");

    EXPECT_THROW(saveTrainingHistory(db, TrainingPlace::Gym), db::DbError);

    EXPECT_EQ(rows("17"), historyRows);
    EXPECT_EQ(rows("25"), hitRows);
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 10);
    // The database takes the next booking as usual.
    db.execute("DROP TRIGGER refuse");
    EXPECT_TRUE(saveTrainingHistory(db, TrainingPlace::Gym).dayRowsAdded);
    EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 70);
}

// The booked cell carries the set method after the result: a row without
// one would be booked as " 10/". It is named before anything is booked.
TEST_F(Booking, ARowWithoutItsSetMethodIsNamedAndNothingIsBooked)
{
    for (const char* method : {"NULL", "''", "'  '"}) {
        SCOPED_TRACE(method);
        planDay(kDay, {{"Squat", " 60/Straight"}, {"Deadlift", " 60/Straight"}});
        setProgress("Squat", 10, 0);
        setWorkList({{"Squat", "Straight", 70}, {"Deadlift", "Straight", 70}});
        db.execute(std::string("UPDATE \"11\" SET \"Tmethod\" = ") + method + " WHERE \"Tname\" = 'Deadlift'");
        const int historyRows = rows("17");
        try {
            saveTrainingHistory(db, TrainingPlace::Gym);
            ADD_FAILURE() << "booked";
        } catch (const db::DbError& e) {
            EXPECT_NE(std::string(e.what()).find("The last row of table \"11\" holds"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("field \"Tmethod\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(rows("17"), historyRows);
        EXPECT_EQ(exercise("Squat").field("MaxW").toDouble(), 10);
        db.execute("DELETE FROM \"16\"");
    }
}

// The Floorly guided workout's load-change box writes "Y" or "N" into its
// exercise's set method: booked after the result as any method is. No
// screen writes them into a gym exercise's row, which refuses them still.
TEST_F(Booking, LoadChangeMarksAreBookedOnAFloorlyRowOnly)
{
    const struct {
        const char* name;
        const char* method;
        bool booked;
    } cases[] = {
        {"(FL)Push-up", "Y", true},  {"(FL)Push-up", "N", true},   {"(FL)Push-up", "30", true},
        {"(FL)Push-up", "y", false}, {"(FL)Push-up", "YN", false}, {"Squat", "Y", false},
        {"Squat", "N", false},       {"Squat", "Straight", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.method);
        db.execute("DELETE FROM \"16\"");
        planDay(kDay, {{c.name, " 12/30"}});
        setWorkList({{c.name, c.method, 12}});
        const int historyRows = rows("17");
        try {
            saveTrainingHistory(db, TrainingPlace::Floorly);
            EXPECT_TRUE(c.booked);
            EXPECT_EQ(lastRowField("17", c.name).toString(), std::string(" 12/") + c.method);
            db.execute("DELETE FROM \"17\" WHERE rowid = (SELECT MAX(rowid) FROM \"17\")");
        } catch (const db::DbError& e) {
            EXPECT_FALSE(c.booked) << e.what();
            EXPECT_NE(std::string(e.what()).find("field \"Tmethod\""), std::string::npos) << e.what();
            EXPECT_EQ(rows("17"), historyRows);
        }
    }
}

TEST(ProgressOf, ByPlanAndResult)
{
    const struct {
        float plan, result;
        float growth;
        std::optional<float> maxW;
        bool missed;
    } cases[] = {
        {60, 0, 99, std::nullopt, false},
        {60, 60.005f, 100, std::nullopt, false},
        {60, 59.99f, 100, std::nullopt, false},
        {2.02f, 2.0f, 100, std::nullopt, false}, // a small plan met as the result label shows it
        {2.02f, 1.9f, 1.9f / 2.02f * 100.0f, 1.9f, true},
        {100, 99.6f, 100, 99.6f, false},
        {100, 99.5f, 99.5f, 99.5f, true},
        {100, 90, 90, 90, true},
        {50, 55, 100, 55, false},
        {0, 20, 100, 20, false},
        {1e-30f, 999, 100, 999, false}, // the quotient leaves single range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plan << " " << c.result);
        const Progress p = progressOf(c.plan, c.result);
        EXPECT_EQ(p.growth, c.growth);
        EXPECT_EQ(p.maxW, c.maxW);
        EXPECT_EQ(p.missed, c.missed);
    }
}

} // namespace
} // namespace zuv::training
