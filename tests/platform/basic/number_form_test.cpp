// Numbers read, stored and shown the same on a desktop with a decimal point
// and on desktops with a decimal comma.
#include "platform/basic/number_form.h"
#include "platform/basic/variant.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace zuv::basic {
namespace {

class OnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    const test::DesktopLanguage desktop_{GetParam()};
};

// What a box's text becomes: the number read from it (a key filter has
// already made a typed comma the point it stands for, so a comma here ends
// the number), the value a Single field stores, and the texts a screen
// shows of it.
TEST_P(OnEveryDesktop, TypedTextsAreReadStoredAndShownAsOnAPointDesktop)
{
    struct Case {
        const char* typed;
        double read;
        const char* shown; // ShortestNumberText of the stored Single
        const char* str;   // Str of the number read
    };
    for (const Case& c : std::initializer_list<Case>{{"50.5", 50.5, "50.5", " 50.5"},
                                                     {"36.5", 36.5, "36.5", " 36.5"},
                                                     {"71.65", 71.65, "71.65", " 71.65"},
                                                     {"109.8", 109.8, "109.8", " 109.8"},
                                                     {"0.45", 0.45, ".45", " .45"},
                                                     {"-62.5", -62.5, "-62.5", "-62.5"},
                                                     {"1234.5", 1234.5, "1234.5", " 1234.5"},
                                                     {"50,5", 50, "50", " 50"},
                                                     {"1.5E-7", 1.5e-7, "1.5E-07", " 1.5E-07"},
                                                     {"12345678.5", 12345678.5, "1.234568E+07", " 12345678.5"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Val(c.typed), c.read);
        const Variant stored(CSng(Val(c.typed)));
        EXPECT_EQ(stored.toString(), c.shown);
        EXPECT_EQ(Str(Val(c.typed)), c.str);
        EXPECT_EQ(Variant(std::string(" ") + c.typed).numberOrZero(), c.read);
    }
    // A stored text is a number only in the point form.
    EXPECT_EQ(Variant("50.5").toDouble(), 50.5);
    EXPECT_EQ(ParseNumber("-1.25E2"), -125);
    EXPECT_EQ(ParseNumber("50,5"), std::nullopt);
    EXPECT_EQ(Variant(0.45).toString(), ".45");
}

// The point form at the edges of a double's range, as strtod in the C
// locale reads it and printf's "%G" writes it.
TEST_P(OnEveryDesktop, ThePointFormKeepsStrtodsAndPrintfsEdges)
{
    struct Read {
        const char* text;
        double value;
    };
    for (const Read& c : std::initializer_list<Read>{{"50.5", 50.5},
                                                     {"+4", 4},
                                                     {"-.5", -0.5},
                                                     {"72.", 72},
                                                     {"1e3", 1000},
                                                     {"12.5.3", 12.5},
                                                     {"1E", 1},
                                                     {"", 0},
                                                     {"1E400", HUGE_VAL},
                                                     {"-1E400", -HUGE_VAL},
                                                     {"1000000000000000000000000000000000000E300", HUGE_VAL},
                                                     {"1E-400", 0},
                                                     {"0.0001E-320", 0},
                                                     {"1E-99999999999999999999", 0},
                                                     {"4.9E-324", 4.9E-324},
                                                     {"1.7976931348623157E308", DBL_MAX}}) {
        EXPECT_EQ(PointNumberValue(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::signbit(PointNumberValue("-1E-400")));

    struct Written {
        double value;
        int digits;
        const char* text;
    };
    for (const Written& c : std::initializer_list<Written>{{50.5, 15, "50.5"},
                                                           {0.45, 15, "0.45"},
                                                           {1e18, 15, "1E+18"},
                                                           {1e-5, 15, "1E-05"},
                                                           {0.0001, 15, "0.0001"},
                                                           {123456789012345.0, 15, "123456789012345"},
                                                           {1.0 / 3, 7, "0.3333333"},
                                                           {12345678, 7, "1.234568E+07"},
                                                           {-1.5e-300, 15, "-1.5E-300"},
                                                           {HUGE_VAL, 15, "INF"},
                                                           {-HUGE_VAL, 7, "-INF"}}) {
        EXPECT_EQ(GeneralNumberText(c.value, c.digits), c.text) << c.value;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnEveryDesktop, ::testing::ValuesIn(test::kDesktopLanguages), test::DesktopTestName);

} // namespace
} // namespace zuv::basic
