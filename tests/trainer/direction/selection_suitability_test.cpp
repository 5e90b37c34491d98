// Suitability by recovery and the day's part loads on the shipped catalogue.
#include "selection_test_fixture.h"

#include "selection_suitability.h"

#include "platform/db/checked_field.h"

#include <functional>

namespace zuv::direction {
namespace {

using basic::Variant;

class SelectionSuitabilityTest : public test::SelectionFixture {
protected:
    bool suitable(const std::string& name)
    {
        return isSuitableToday(tables().catalogue, tables().recoverySummary, name, recorder.log);
    }

    int load(int part) { return partLoad(tables().partLoads, part); }
};

TEST_F(SelectionSuitabilityTest, RecoveringGroupsKeepOutEveryExerciseThatLoadsThem)
{
    // Crunch-like: only the lower abs worked along (m32 1), the upper abs not.
    const std::string name = "Deadlift";
    struct Case {
        const char* what;
        Variant absCode;
        bool suitable;
    };
    // Built once: built afresh on each pass, a table of values that may hold
    // a text trips GCC 12's false "may be used uninitialized" at -O3.
    static const Case cases[] = {
        {"still recovering", int16_t{3}, false},
        {"recovered", int16_t{2}, true},
        {"no code counts as recovered", Variant::null(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setExercise(name, {{"m31", int16_t{0}}, {"m32", int16_t{1}}});
        setRecovery("Abs", c.absCode);
        recorder.entries.clear();
        EXPECT_EQ(suitable(name), c.suitable);
        EXPECT_EQ(recorder.entries.back() == "Abs  NotSuit: ", !c.suitable);
    }
}

TEST_F(SelectionSuitabilityTest, OnlyTheFirstRecoveringGroupIsLogged)
{
    setRecovery("Erectors", int16_t{4});
    setRecovery("Quads", int16_t{6});
    setRecovery("Pecs", int16_t{5}); // the deadlift does not load the chest
    EXPECT_FALSE(suitable("Deadlift"));
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "Erectors  NotSuit: "), 1);
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "Quads  NotSuit: "), 0);
}

TEST_F(SelectionSuitabilityTest, TheLocatingWalkLogsEachRowPassed)
{
    EXPECT_TRUE(suitable("Bench Press(standard)"));
    EXPECT_EQ(recorder.entries, std::vector<std::string>{"matched  Bench Press(standard): "});

    recorder.entries.clear();
    EXPECT_TRUE(suitable("Decline Bench Press"));
    EXPECT_EQ(recorder.entries, (std::vector<std::string>{
                                    "Decline Bench Press  Incline Bench Press: ",
                                    "Decline Bench Press  Decline Bench Press: ", "matched  Decline Bench Press: "}));
}

TEST_F(SelectionSuitabilityTest, ANameNotInTheCatalogueStopsAtItsEnd)
{
    setRecovery("Pecs", int16_t{6});
    EXPECT_TRUE(suitable("No Such Exercise"));
    EXPECT_TRUE(std::none_of(recorder.entries.begin(), recorder.entries.end(),
                             [](const std::string& e) { return e.starts_with("matched"); }));
    EXPECT_EQ(recorder.entries.back(), "No Such Exercise  End: ") << "the walk reaches the last row, not beyond";
}

TEST_F(SelectionSuitabilityTest, TheListOnlyPartNeverMakesAnExerciseUnsuitable)
{
    // The pullover loads m28 as a prime mover and no other chest part.
    setExercise("Dumbbell Pullover", {{"m23", int16_t{0}},
                                      {"m24", int16_t{0}},
                                      {"m25", int16_t{0}},
                                      {"m26", int16_t{0}},
                                      {"m27", int16_t{0}},
                                      {"m28", int16_t{4}}});
    setRecovery("Pecs", int16_t{3});
    EXPECT_TRUE(suitable("Dumbbell Pullover"));
}

TEST_F(SelectionSuitabilityTest, PartLoadsAddUpFromZeroAndLeaveTheListOnlyPartAlone)
{
    setRow("28", "m1 = 0", {{"m28", int16_t{3}}, {"m31", int16_t{9}}});
    setExercise("Deadlift", {{"m31", int16_t{4}}, {"m32", int16_t{1}}, {"m28", int16_t{4}}});

    resetPartLoads(tables().partLoads);
    EXPECT_EQ(load(31), 0);
    EXPECT_EQ(load(28), 3);

    addPartLoads(tables().catalogue, tables().partLoads, "Deadlift");
    EXPECT_EQ(load(31), 4);
    EXPECT_EQ(load(32), 1);
    EXPECT_EQ(load(28), 3);

    addPartLoads(tables().catalogue, tables().partLoads, "Deadlift");
    EXPECT_EQ(load(31), 8) << "the same exercise twice adds twice";

    addPartLoads(tables().catalogue, tables().partLoads, "No Such Exercise");
    EXPECT_EQ(load(31), 8);
}

// A part value another program damaged keeps no exercise in or out and adds
// nothing: it is named by table and field. An exercise's empty part loads
// nothing, as on the shipped catalogue's sentinel.
TEST_F(SelectionSuitabilityTest, DamagedPartValuesAreNamed)
{
    struct Case {
        const char* table;
        const char* value; // as SQL writes it past the layer's checks
        const char* named; // empty: read as no load
    };
    static const Case cases[] = {
        {"15", "-5", R"(table "15" holds "-5" in its field "m32")"},
        {"15", "5", R"(table "15" holds "5" in its field "m32")"},
        {"15", "2.5", R"(table "15" holds "2.5" in its field "m32")"},
        {"15", "NULL", ""},
        {"28", "-5", R"(table "28" holds "-5" in its field "m32")"},
        {"28", "2.5", R"(table "28" holds "2.5" in its field "m32")"},
        {"28", "NULL", R"(table "28" holds nothing in its field "m32")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.value);
        resetPartLoads(tables().partLoads);
        setExercise("Deadlift", {{"m31", int16_t{0}}, {"m32", int16_t{1}}});
        const std::string where = std::string_view(c.table) == "15" ? " WHERE \"Tname\" = 'Deadlift'" : "";
        working.execute(std::string("UPDATE \"") + c.table + "\" SET \"m32\" = " + c.value + where);
        setRecovery("Abs", int16_t{3});
        std::string refusals;
        for (const auto& read :
             {std::function<void()>([&] { addPartLoads(tables().catalogue, tables().partLoads, "Deadlift"); }),
              std::function<void()>([&] { suitable("Deadlift"); })}) {
            try {
                read();
            } catch (const db::RefusedValue& e) {
                refusals += std::string(e.what()) + "\n";
            }
        }
        if (*c.named == '\0') {
            EXPECT_EQ(refusals, "");
            EXPECT_EQ(load(32), 0);
            EXPECT_TRUE(suitable("Deadlift")) << "an empty part does not load the recovering group";
        } else {
            EXPECT_NE(refusals.find(c.named), std::string::npos) << refusals;
        }
    }
}

// A recovery code another program damaged keeps no exercise in or out: it is
// named. A group without a code counts as recovered.
TEST_F(SelectionSuitabilityTest, DamagedRecoveryCodesAreNamed)
{
    static const struct {
        const char* value; // as SQL writes it past the layer's checks
        const char* named; // empty: recovered
    } cases[] = {
        {"5.5", R"(holds "5.5" in its field "RecoveryRate")"},
        {"-5", R"(holds "-5" in its field "RecoveryRate")"},
        {"99", R"(holds "99" in its field "RecoveryRate")"},
        {"NULL", ""},
    };
    setExercise("Deadlift", {{"m31", int16_t{0}}, {"m32", int16_t{1}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        working.execute(std::string("UPDATE \"22\" SET \"RecoveryRate\" = ") + c.value + " WHERE \"Mname\" = 'Abs'");
        std::string refusal;
        bool verdict = false;
        try {
            verdict = suitable("Deadlift");
        } catch (const db::RefusedValue& e) {
            refusal = e.what();
        }
        if (*c.named == '\0') {
            EXPECT_EQ(refusal, "");
            EXPECT_TRUE(verdict);
        } else {
            EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
        }
    }
}

} // namespace
} // namespace zuv::direction
