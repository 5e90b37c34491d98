// Criteria strings: parsing, case-insensitive evaluation, Null logic, and
// clear errors for malformed criteria, the same on every desktop.
#include "platform/basic/letter_case.h"
#include "platform/db/criteria.h"
#include "platform/db/db_error.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

#include <map>

using namespace zuv;
using namespace zuv::db;

namespace {

// One row of an exercise-like table.
const std::vector<std::pair<std::string, basic::Variant>> kRow = {
    {"Tname", basic::Variant("Farmer's Walk")},
    {"ID", basic::Variant(int32_t(5))},
    {"Bench Press(standard)", basic::Variant("62.5/Straight")},
    {"MaxW", basic::Variant(62.5f)},
    {"Recent", basic::Variant(basic::DateSerial(2026, 12, 5))},
    {"Can", basic::Variant(true)},
    {"Notice", basic::Variant::null()},
    {"Mname", basic::Variant("Biceps")},
};

// Parses the text, resolves field names against kRow, then evaluates against kRow's values. Any
// DbError thrown while parsing, binding or matching reaches the caller, which is how the error
// tests see refusals.
bool evaluate(const std::string& text)
{
    Criteria criteria = Criteria::parse(text);
    // The resolver returns the first kRow index whose name matches ignoring case, so "tname" gives
    // 0 and "ID" gives 1. It returns nullopt for a name the row lacks, such as "Nothing" in the
    // unknown-field test.
    criteria.bind([](std::string_view name) -> std::optional<int> {
        for (size_t i = 0; i < kRow.size(); ++i) {
            if (basic::EqualsIgnoringCase(kRow[i].first, name))
                return static_cast<int>(i);
        }
        return std::nullopt;
    });
    // matches reads columns by the indices bind handed out. The cast back to size_t holds because
    // bind only ever produced indices from 0 to kRow.size() - 1.
    return criteria.matches([](int column) { return kRow[static_cast<size_t>(column)].second; });
}

// Keywords, names and texts are told apart from one another by ASCII
// rules: on a Turkish desktop "like" and "is" are the keywords they are
// elsewhere, and "id" names ID.
class CriteriaOnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    // The member is built from the suite's parameter before each test body runs, so every case
    // runs under the desktop language that parameter names.
    const test::DesktopLanguage desktop_{GetParam()};
};

} // namespace

// Worked cases: "ID = 5.0" is met because 5 and 5.0 compare as numbers. "Recent > #12/05/2026#" is
// not met because Recent is exactly that day. "Notice = 'x' OR ID = 5" is met because the unmet
// Null comparison is ORed with a true one.
TEST_P(CriteriaOnEveryDesktop, EvaluatesOverARow)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Date literals appear as #yyyy/mm/dd#, with a leading space and a two-digit year, as
    // #mm/dd/yyyy#, and with dashes. Against Recent (2026-12-05) only strictly earlier dates
    // satisfy ">".
    for (const Case& c : std::initializer_list<Case>{{"Tname = 'Farmer''s Walk'", true},
                                                     {"tname = 'FARMER''S WALK'", true}, // names and texts ignore case
                                                     {"Tname = \"farmer's walk\"", true},
                                                     {"Tname = 'Farmer'", false},
                                                     {"Tname <> 'Squat'", true},
                                                     {"ID = 5", true},
                                                     {"ID = 5.0", true},
                                                     {"ID >= 6", false},
                                                     {"ID < -1", false},
                                                     {"[Bench Press(standard)] = '62.5/straight'", true},
                                                     {"MaxW = 62.5", true},
                                                     {"MaxW > 62.4 AND MaxW < 62.6", true},
                                                     {"Recent > #2026/12/01#", true},
                                                     {"Recent > # 12/01/26#", true},
                                                     {"Recent > #12/05/2026#", false},
                                                     {"Recent = #2026-12-05#", true},
                                                     {"Mname = 'Biceps' ", true},
                                                     {"mname = 'BICEPS'", true},
                                                     {"Mname like 'Bi*'", true},
                                                     {"Tname like 'Bi*'", false},
                                                     {"id = 5 and can", true},
                                                     {"Notice is null", true},
                                                     {"Notice is not null", false},
                                                     {"Can = true", true},
                                                     {"Can = True", true},
                                                     {"Can", true},
                                                     {"NOT Can", false},
                                                     {"ID = 1 OR Tname LIKE 'farm*'", true},
                                                     {"Tname LIKE '*walk'", true},
                                                     {"Tname NOT LIKE '?armer*'", false},
                                                     {"Tname LIKE 'F[a-c]rmer*'", true},
                                                     {"ID = 5 AND (Tname = 'x' OR NOT ID = 4)", true},
                                                     {"Notice IS NULL", true},
                                                     {"Notice IS NOT NULL", false},
                                                     {"Notice = 'x'", false},     // a comparison with Null is not met
                                                     {"NOT Notice = 'x'", false}, // nor is its negation
                                                     {"Notice = 'x' OR ID = 5", true},
                                                     {"[15].[Tname] = 'farmer''s walk'", true}}) {
        // The text is streamed into the failure message so a failing case names itself. EXPECT
        // does not stop the loop, so every case is checked.
        EXPECT_EQ(evaluate(c.text), c.expected) << c.text;
    }
}

// A number beyond any double is no number a criteria string can hold.
TEST_P(CriteriaOnEveryDesktop, MalformedCriteriaAreClearErrors)
{
    // Refusals cover empty and blank text, unclosed quotes, brackets, parentheses and dates, an
    // impossible date (month 13), a dangling operator, a statement after a semicolon, a number
    // with letters after it, and 1e999, which overflows a double.
    for (const char* text : {"",
                             "   ",
                             "Tname =",
                             "Tname = 'abc",
                             "[Bench Press(standard) > 0",
                             "ID = = 5",
                             "(ID = 5",
                             "ID = 5)",
                             "Recent > #2026/13/45#",
                             "Recent > #2026/12/01",
                             "ID = 5 AND",
                             "ID 5",
                             "Tname = 'x'; DROP TABLE t",
                             "ID = 12abc",
                             "ID = -'x'",
                             "[] = 1",
                             "Tname IS 'x'",
                             "ID ! 5",
                             "Tname NOT = 'x'",
                             "ID = 1e999"}) {
        // If evaluate returns at all, with true or false, the text was accepted and the test fails
        // naming it.
        try {
            evaluate(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DbError& error) {
            // A non-empty message is what makes the error clear. Only DbError is caught, so any
            // other exception escapes and fails the test.
            EXPECT_NE(std::string(error.what()), "") << text;
        }
    }
}

// One instantiation per entry of kDesktopLanguages, named by DesktopTestName, so a failure shows
// which desktop produced it.
INSTANTIATE_TEST_SUITE_P(Desktops, CriteriaOnEveryDesktop, ::testing::ValuesIn(test::kDesktopLanguages),
                         test::DesktopTestName);

TEST(Criteria, DeepNestingIsRefusedNotACrash)
{
    // 100000 nested parentheses must end in a DbError, not in the process dying.
    EXPECT_THROW(evaluate(std::string(100000, '(') + "ID = 5" + std::string(100000, ')')), DbError);
    // The Ns run straight into "ID", so the whole thing is one 60002-letter name.
    EXPECT_THROW(evaluate(std::string(60000, 'N') + "ID = 5"), DbError); // an unknown field name
    // Builds 50000 "NOT " prefixes. The count is even, so the expression would be true if
    // evaluated, and only a refusal passes.
    std::string nots;
    for (int i = 0; i < 50000; ++i)
        nots += "NOT ";
    EXPECT_THROW(evaluate(nots + "ID = 5"), DbError);
}

// criteriaDate writes #mm/dd/yyyy# with all four year digits, so 1999 and 2031 both read back as
// the years they were.
TEST(Criteria, DateLiteralsReadBackInTheirOwnCentury)
{
    // Recent is 2026-12-05 in the test row.
    struct Case {
        basic::Date date;
        const char* literal;
        bool recentIsLater;
    } cases[] = {
        {basic::DateSerial(2026, 12, 4), "#12/04/2026#", true},
        {basic::DateSerial(2026, 12, 5), "#12/05/2026#", false},
        {basic::DateSerial(2031, 3, 2), "#03/02/2031#", false},
        {basic::DateSerial(1999, 1, 1), "#01/01/1999#", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(criteriaDate(c.date), c.literal);
        // Each literal is also compared with Recent. 2026/12/04 gives true; the same day,
        // 2026/12/05, gives false because ">" is strict.
        EXPECT_EQ(evaluate("Recent > " + criteriaDate(c.date)), c.recentIsLater) << c.literal;
    }
}

TEST(Criteria, UnknownFieldsAndMismatchedTypesAreErrors)
{
    // A field absent from kRow makes bind's resolver return nullopt, and that must surface as a
    // DbError.
    EXPECT_THROW(evaluate("Nothing = 1"), DbError);
    // Comparing text with a number, or text with a date, is refused as an error rather than
    // evaluating to false.
    EXPECT_THROW(evaluate("Tname = 5"), DbError);
    EXPECT_THROW(evaluate("Tname > #2026/01/01#"), DbError);
}

TEST(Criteria, QuotedTextRoundTrips)
{
    // quoteCriteriaText doubles each apostrophe and wraps the text in single quotes, so "''"
    // becomes six apostrophes. Only "Farmer's Walk" equals Tname, so only it expects true; ""
    // quotes to a valid empty text.
    for (const char* name : {"Squat", "Farmer's Walk", "''", "a'b'c", ""})
        EXPECT_EQ(evaluate("Tname = " + quoteCriteriaText(name)), std::string(name) == "Farmer's Walk") << name;
    EXPECT_EQ(quoteCriteriaText("O'Neil"), "'O''Neil'");
}
