// The runtime's conversions: rounding, range errors, Val and number texts.
#include "platform/basic/single_decimal.h"
#include "platform/basic/variant.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zuv::basic;

// CInt and CLng round a value lying exactly halfway to the even neighbour, so 0.5 gives 0, 1.5 and
// 2.5 both give 2, and -2.5 gives -2. Values just off the half, such as 2.4999 and 2.5001, round
// to the nearest integer as usual. Every case runs through both functions, so each expected result
// has to fit CInt's range: 32767.4 rounds down to 32767, and -32768.5 rounds to the even -32768.
TEST(Conversions, CIntAndCLngRoundHalfToEven)
{
    struct Case {
        double in;
        int expected;
    };
    for (const Case& c : std::initializer_list<Case>{{0.5, 0},
                                                     {1.5, 2},
                                                     {2.5, 2},
                                                     {3.5, 4},
                                                     {-0.5, 0},
                                                     {-1.5, -2},
                                                     {-2.5, -2},
                                                     {2.4999, 2},
                                                     {2.5001, 3},
                                                     {32767.4, 32767},
                                                     {-32768.5, -32768},
                                                     {72.0, 72}}) {
        EXPECT_EQ(CInt(c.in), c.expected) << c.in;
        EXPECT_EQ(CLng(c.in), c.expected) << c.in;
    }
    // CLng alone is tried at the int32 limits: 2147483647.4 rounds down to the maximum, and
    // -2147483648.5 rounds to the even minimum.
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
}

// The range check applies to the rounded result. So 32767.5, which rounds to even 32768, throws
// OverflowError, and so does -32768.6, which rounds to -32769. A NaN throws as well.
TEST(Conversions, OverflowIsAnError)
{
    for (double v : {32767.5, 32768.0, -32768.6, 1e10, std::nan("")})
        EXPECT_THROW(CInt(v), OverflowError) << v;
    // 2147483647.5 rounds to even 2147483648, one past the int32 maximum.
    for (double v : {2147483647.5, -2147483649.0, 1e20})
        EXPECT_THROW(CLng(v), OverflowError) << v;
    // 1e39 lies beyond the largest float, about 3.4e38.
    EXPECT_THROW(CSng(1e39), OverflowError);
    // Text in a Variant is read as a number first, and the range check then applies to that
    // number: "40000" is past 32767.
    EXPECT_THROW(CInt(Variant("40000")), OverflowError);
}

TEST(Conversions, VariantConversionsRefuseNullAndNonNumbers)
{
    // A Null Variant gives InvalidUseOfNullError, while text that is no number, the empty text
    // included, gives TypeMismatchError. An empty Variant() converts to 0, blanks around a number
    // are allowed (12.5 rounds to even 12), and True converts to -1.
    EXPECT_THROW(CInt(Variant::null()), InvalidUseOfNullError);
    EXPECT_THROW(CDbl(Variant("12abc")), TypeMismatchError);
    EXPECT_THROW(CLng(Variant("")), TypeMismatchError);
    EXPECT_EQ(CInt(Variant(" 12.5 ")), 12);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(CInt(Variant()), 0);
}

// Int rounds toward minus infinity and Fix toward zero, so the two differ only for negative
// non-integers: -2.7 gives -3 and -2, and -0.1 gives -1 and 0.
TEST(Conversions, IntFloorsAndFixTruncates)
{
    struct Case {
        double in, intResult, fixResult;
    };
    for (const Case& c : std::initializer_list<Case>{
             {2.7, 2, 2}, {-2.7, -3, -2}, {-2.5, -3, -2}, {0.0, 0, 0}, {-0.1, -1, 0}, {5.0, 5, 5}}) {
        EXPECT_EQ(Int(c.in), c.intResult) << c.in;
        EXPECT_EQ(Fix(c.in), c.fixResult) << c.in;
    }
}

// The result is held at float precision, so widening it back to double no longer equals the double
// 0.1.
TEST(Conversions, CSngKeepsFloatPrecision)
{
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_NE(static_cast<double>(CSng(0.1)), 0.1);
    EXPECT_EQ(CSng(Variant(62.5)), 62.5f);
}

// Val skips blanks, tabs and newlines anywhere in the text, which is why "1 0" reads 10, "3 .5"
// reads 3.5 and "- 3" reads -3. It stops at the first character that cannot continue the number
// ("12.5.3" gives 12.5) and returns 0 when no number starts the text. D works as an exponent
// marker like E ("2d2" is 200), and an exponent with no digits keeps the mantissa, so "1e+" gives
// 1.
TEST(Conversions, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c : std::initializer_list<Case>{{"", 0},
                                                     {"abc", 0},
                                                     {"1 0", 10},
                                                     {"72.", 72},
                                                     {"12.5.3", 12.5},
                                                     {"  62.5kg", 62.5},
                                                     {"-3", -3},
                                                     {"+4", 4},
                                                     {"- 3", -3},
                                                     {".5", 0.5},
                                                     {"1E3", 1000},
                                                     {"2d2", 200},
                                                     {"1e", 1},
                                                     {"1e+", 1},
                                                     {"\t7\n", 7},
                                                     {"3 .5", 3.5},
                                                     {".", 0},
                                                     {"-", 0},
                                                     {"0030", 30}}) {
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Str puts a blank in the sign's place for values that are not negative and drops the zero before
// the point. Doubles keep 15 significant digits: 123456789012345 fits and stays plain, while 1e15
// needs 16 and switches to " 1E+15". 2/3 rounds its fifteenth digit up to 7. Exponents have at
// least two digits, so 0.0001 stays plain but 0.00001 becomes " 1E-05".
TEST(Conversions, StrHasASignPlaceAndNoLeadingZero)
{
    struct Case {
        double in;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{{0, " 0"},
                                                     {0.5, " .5"},
                                                     {62.5, " 62.5"},
                                                     {100, " 100"},
                                                     {1e18, " 1E+18"},
                                                     {-0.5, "-.5"},
                                                     {-62.5, "-62.5"},
                                                     {0.0001, " .0001"},
                                                     {0.00001, " 1E-05"},
                                                     {123456789012345.0, " 123456789012345"},
                                                     {1e15, " 1E+15"},
                                                     {1.0 / 3, " .333333333333333"},
                                                     {2.0 / 3, " .666666666666667"},
                                                     {1.5e-7, " 1.5E-07"}}) {
        EXPECT_EQ(Str(c.in), c.expected) << c.in;
    }
    // Float arguments keep 7 significant digits: 1/3 shows seven 3s, and 12345678 needs eight, so
    // it becomes E+07. Integer arguments also get the sign place.
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(Str(1.0f / 3), " .3333333");
    EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
}

// Same digits as Str but with no sign place and no trailing zeros. 0.1 + 0.2, whose double is
// slightly above 0.3, still shows ".3" because the 15-digit rounding removes the excess.
TEST(Conversions, ShortestNumberTextHasNoSignPlaceNoTrailingZeros)
{
    struct Case {
        double in;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{{0.45, ".45"},
                                                     {2, "2"},
                                                     {0, "0"},
                                                     {-0.5, "-.5"},
                                                     {72.5, "72.5"},
                                                     {0.1 + 0.2, ".3"},
                                                     {1.10, "1.1"},
                                                     {1234.5678, "1234.5678"},
                                                     {1.0 / 3, ".333333333333333"}}) {
        EXPECT_EQ(ShortestNumberText(c.in), c.expected) << c.in;
    }
    // A float argument is written from its own 7-digit precision, not from the digits of its
    // widened double.
    EXPECT_EQ(ShortestNumberText(0.45f), ".45");
    EXPECT_EQ(ShortestNumberText(62.4f), "62.4");
    EXPECT_EQ(ShortestNumberText(7), "7");
}

// ShortestDecimalDouble returns the double of the shortest decimal that converts back to the same
// float. For 40.55f that is the double 40.55, not the float's binary value widened. Floats needing
// more digits give eight or nine, as in 0.33333334.
TEST(Conversions, ASingleStandsForTheShortestDecimalThatReadsBackAsIt)
{
    struct Case {
        float in;
        double expected;
    };
    // The last floats need eight and nine digits to read back as themselves.
    for (const Case& c : std::initializer_list<Case>{{40.55f, 40.55},
                                                     {36.6f, 36.6},
                                                     {0.1f, 0.1},
                                                     {-62.5f, -62.5},
                                                     {0, 0},
                                                     {1.0f / 3, 0.33333334},
                                                     {16777215.0f, 16777215},
                                                     {FLT_MAX, 3.4028235e38},
                                                     {std::nextafter(0.1f, 1.0f), 0.10000001}}) {
        // Casting the decimal back to float must reproduce the input; this checks the
        // shortest-round-trip rule and not just the listed digits.
        const double decimal = ShortestDecimalDouble(c.in);
        EXPECT_EQ(decimal, c.expected) << c.in;
        EXPECT_EQ(static_cast<float>(decimal), c.in) << c.in;
    }
}
