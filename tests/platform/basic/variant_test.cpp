// Variant: Null propagation, type promotion, default texts and comparison.
#include "platform/basic/variant.h"

#include <gtest/gtest.h>

using namespace zuv::basic;

// Null in either operand of each operator, IntDiv and Mod gives Null, even against text such as
// "x" that would otherwise raise TypeMismatchError when added to a number.
TEST(Variant, NullPropagatesThroughArithmetic)
{
    const Variant null = Variant::null();
    for (const Variant& other : {Variant(int16_t(1)), Variant(2.5), Variant("x"), Variant(), Variant::null()}) {
        EXPECT_TRUE((null + other).isNull());
        EXPECT_TRUE((other - null).isNull());
        EXPECT_TRUE((null * other).isNull());
        EXPECT_TRUE((other / null).isNull());
        EXPECT_TRUE(IntDiv(null, other).isNull());
        EXPECT_TRUE(Mod(other, null).isNull());
    }
    EXPECT_TRUE((-null).isNull());
    // Concat treats Null as empty text instead of spreading it. Converting Null to a number
    // throws, but its text is empty.
    EXPECT_EQ(Concat(null, Variant("a")), Variant("a"));
    EXPECT_THROW(null.toDouble(), InvalidUseOfNullError);
    EXPECT_EQ(null.toString(), "");
}

// Both value and type of each result are compared, so a right number in the wrong type fails.
TEST(Variant, ArithmeticPromotesTypes)
{
    struct Case {
        Variant result;
        Variant expected;
    };
    const Variant i(int16_t(30000)), l(int32_t(100)), s(1.5f), d(2.25);
    for (const Case& c :
         std::initializer_list<Case>{{i + Variant(int16_t(2)), Variant(int16_t(30002))},
                                     {i + i, Variant(int32_t(60000))}, // Integer widens to Long
                                     {Variant(int32_t(2147483647)) + l, Variant(2147483747.0)}, // Long widens to Double
                                     {l + s, Variant(101.5)}, // Long with Single is Double
                                     {Variant(int16_t(2)) * s, Variant(3.0f)},
                                     {s + d, Variant(3.75)},
                                     {Variant(int16_t(7)) / Variant(int16_t(2)), Variant(3.5)},
                                     {s / Variant(int16_t(3)), Variant(0.5f)},
                                     {IntDiv(Variant(int16_t(7)), Variant(int16_t(2))), Variant(int16_t(3))},
                                     {IntDiv(Variant(-7.5), Variant(int16_t(2))), Variant(int32_t(-4))}, // -8 \ 2
                                     {Mod(Variant(int16_t(-7)), Variant(int16_t(3))), Variant(int16_t(-1))},
                                     {Variant("2") + Variant(int16_t(3)), Variant(5.0)},
                                     {Variant("ab") + Variant("cd"), Variant("abcd")},
                                     {Variant() + Variant(), Variant(int16_t(0))},
                                     {Variant(true) + Variant(int16_t(1)), Variant(int16_t(0))},
                                     {-Variant(int16_t(-32768)), Variant(int32_t(32768))},
                                     {Concat(Variant(int16_t(5)), Variant(0.5)), Variant("5.5")}}) {
        EXPECT_EQ(c.result, c.expected) << c.expected.toString();
        EXPECT_EQ(c.result.type(), c.expected.type()) << c.expected.toString();
    }
    EXPECT_THROW(Variant(int16_t(1)) / Variant(int16_t(0)), DivisionByZeroError);
    EXPECT_THROW(Variant("x") + Variant(int16_t(1)), TypeMismatchError);
    EXPECT_THROW(Variant(1e308) * Variant(10.0), OverflowError);
}

// A date plus an integer is a date that many days later, and a date minus a date is a Double day
// count. 366 days before 2026/02/28 is 2025/02/27, because that year holds 365 days.
TEST(Variant, DateArithmeticIsInDays)
{
    const Variant day(DateSerial(2026, 2, 28));
    EXPECT_EQ(day + Variant(int16_t(1)), Variant(DateSerial(2026, 3, 1)));
    EXPECT_EQ(day - Variant(int16_t(366)), Variant(DateSerial(2025, 2, 27)));
    const Variant later(DateSerial(2026, 3, 10));
    EXPECT_EQ(later - day, Variant(10.0));
}

// Numbers use the shortest text without a leading zero, a Single shows its short decimal 62.4, and
// dates use yyyy/mm/dd.
TEST(Variant, DefaultTexts)
{
    struct Case {
        Variant value;
        const char* text;
    };
    for (const Case& c : std::initializer_list<Case>{{Variant(), ""},
                                                     {Variant(int16_t(-3)), "-3"},
                                                     {Variant(int32_t(70000)), "70000"},
                                                     {Variant(0.45), ".45"},
                                                     {Variant(62.4f), "62.4"},
                                                     {Variant(DateSerial(2026, 3, 5)), "2026/03/05"},
                                                     {Variant(true), "True"},
                                                     {Variant(false), "False"},
                                                     {Variant("Squat"), "Squat"}}) {
        EXPECT_EQ(c.value.toString(), c.text);
    }
}

TEST(Variant, ConversionsOfTexts)
{
    EXPECT_EQ(Variant(" 12.5 ").toDouble(), 12.5);
    EXPECT_THROW(Variant("12.5kg").toDouble(), TypeMismatchError);
    EXPECT_THROW(Variant("inf").toDouble(), TypeMismatchError);
    EXPECT_THROW(Variant("0x10").toDouble(), TypeMismatchError);
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_EQ(Variant("2026/03/05").toDate(), DateSerial(2026, 3, 5));
    EXPECT_EQ(Variant(int32_t(46086)).toDate(), DateSerial(2026, 3, 5));
    EXPECT_THROW(Variant("soon").toDate(), TypeMismatchError);
}

// Text mode ignores case. A number against numeric text compares as numbers (2 < 10), while two
// texts compare as texts, so "2" sorts after "10". A date against date text compares as dates. Any
// comparison with Null yields a value that tests false, and a number against non-numeric text
// throws.
TEST(Variant, Compare)
{
    EXPECT_EQ(Compare(Variant("squat"), Variant("SQUAT"), CompareMode::Text), 0);
    EXPECT_NE(Compare(Variant("squat"), Variant("SQUAT"), CompareMode::Binary), 0);
    EXPECT_EQ(Compare(Variant(int16_t(2)), Variant(2.0)), 0);
    EXPECT_EQ(Compare(Variant(int16_t(2)), Variant("10")), -1);
    EXPECT_EQ(Compare(Variant("2"), Variant("10")), 1); // as texts
    EXPECT_EQ(Compare(Variant(DateSerial(2026, 3, 5)), Variant("2026/03/04")), 1);
    EXPECT_FALSE(Compare(Variant::null(), Variant::null()));
    EXPECT_FALSE(Compare(Variant(int16_t(1)), Variant::null()));
    EXPECT_THROW(Compare(Variant(int16_t(1)), Variant("abc")), TypeMismatchError);
}

namespace zuv::basic {
namespace {

// numberOrZero returns 0 for Empty, Null and text with no number instead of throwing. It reads the
// leading number of text like "72.5 kg", widens a Single from its float value rather than from the
// decimal 0.45, and gives -1 for True.
TEST(VariantNumberOrZero, ReadsStoredValuesAsAmounts)
{
    const struct {
        Variant value;
        double number;
    } cases[] = {
        {Variant(), 0},
        {Variant::null(), 0},
        {Variant(std::string("72.5 kg")), 72.5},
        {Variant(std::string("")), 0},
        {Variant(std::string("abc")), 0},
        {Variant(int16_t{12}), 12},
        {Variant(0.45f), static_cast<double>(0.45f)},
        {Variant(true), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.numberOrZero(), c.number) << c.value;
}

} // namespace
} // namespace zuv::basic
