// The progress log's entry form, number form, clearing and progress count.
#include "analysis_log.h"
#include "log_recorder.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

namespace zuv::direction {
namespace {

// The log's numbers are read and written alike on every desktop.
class AnalysisLogOnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    // Tests AnalysisLog, the progress log: how numbers and texts become entry text, how entries
    // are joined line by line, how the shown text is cleared once it passes 300 characters, how
    // the shared step count moves the progress bar, and which pauses are requested. The two number
    // tests run once for each entry of kDesktopLanguages, with desktop_ built from that parameter
    // for the whole of each test. The other tests capture the text through LogRecorder or a bare
    // AnalysisLog.
    const zuv::test::DesktopLanguage desktop_{GetParam()};
};

TEST_P(AnalysisLogOnEveryDesktop, WritesNumbersInTheLogsNumberForm)
{
    // The number form, as the cases show: a blank replaces the plus sign and the zero before the
    // point is dropped. Up to fifteen significant digits are written plainly, and beyond that or
    // below .0001 the value is written as a mantissa, E and a signed two-digit exponent. Negative
    // zero prints as 0.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {2.5, " 2.5"},
        {10, " 10"},
        {-1, "-1"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {123456789012345, " 123456789012345"},
        {1234567890123456, " 1.23456789012346E+15"},
        {1e18, " 1E+18"},
        {1.0 / 3, " .333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logNumberText(c.value), c.text) << c.value;
}

TEST_P(AnalysisLogOnEveryDesktop, WritesTextsThatReadAsNumbersInNumberFormAndOtherTextsUnchanged)
{
    // A text that reads wholly as a number, even with blanks around it, is rewritten in number
    // form, so "2.50" gives " 2.5". "1e", "." and the empty text stay as given, and a LogValue
    // with no content gives no text at all.
    const struct {
        LogValue value;
        std::optional<std::string> text;
    } cases[] = {
        {LogValue(0.0), " 0"},
        {LogValue(std::string("0")), " 0"},
        {LogValue(std::string("1000000000000000000")), " 1E+18"},
        {LogValue(std::string(" -.5 ")), "-.5"},
        {LogValue(std::string("2.50")), " 2.5"},
        {LogValue(std::string("VG")), "VG"},
        {LogValue(std::string("No Consideration")), "No Consideration"},
        {LogValue(std::string("1e")), "1e"},
        {LogValue(std::string(".")), "."},
        {LogValue(std::string("")), ""},
        {LogValue(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logValueText(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(Desktops, AnalysisLogOnEveryDesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

TEST(AnalysisLogTest, PutsEachEntryOnALineOfItsOwn)
{
    test::LogRecorder recorder;
    // Each entry is the item, two blanks, the value's text (itself starting with a blank or a
    // sign) and ": ". Entries are joined by one newline, so the last has none, and repeated
    // entries are kept.
    recorder.log.log("Traps", -1.0);
    recorder.log.log("Border condition ", 10.0);
    recorder.log.log("Border condition ", 10.0);
    recorder.log.log("Border CHECK", std::string("No Consideration"));
    recorder.log.log("Empty", std::string());
    EXPECT_EQ(recorder.log.text(), "Traps  -1: \n"
                                   "Border condition    10: \n"
                                   "Border condition    10: \n"
                                   "Border CHECK  No Consideration: \n"
                                   "Empty  : ");
}

TEST(AnalysisLogTest, AValueWithoutContentAddsNoEntryButCountsAStep)
{
    test::LogRecorder recorder;
    // The shared count and the bar position still advance, so steps with nothing to show still
    // move the bar.
    recorder.log.log("Neck", LogValue());
    EXPECT_EQ(recorder.log.text(), "");
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.log.progressPosition(), 1);
}

TEST(AnalysisLogTest, ClearsTheTextOnlyOnceItIsLongerThan300Characters)
{
    // An entry is its item plus six characters here: two blanks, "VG", ": ".
    const struct {
        std::size_t firstItemLength;
        bool cleared;
    } cases[] = {{293, false}, {294, false}, {295, true}};
    // A 293-character item gives a 299-character text and 294 gives exactly 300, and both are
    // kept. At 295 the 301-character text is cleared before the Neck entry, so only a text longer
    // than 300 is cleared.
    for (const auto& c : cases) {
        test::LogRecorder recorder;
        recorder.log.log(std::string(c.firstItemLength, 'x'), std::string("VG"));
        ASSERT_EQ(recorder.log.text().size(), c.firstItemLength + 6);
        recorder.log.log("Neck", std::string("VG"));
        // The kept case adds the newline plus the ten characters of "Neck  VG: " after the first
        // entry.
        if (c.cleared)
            EXPECT_EQ(recorder.log.text(), "Neck  VG: ") << c.firstItemLength;
        else
            EXPECT_EQ(recorder.log.text().size(), c.firstItemLength + 6 + 1 + 10) << c.firstItemLength;
    }
}

TEST(AnalysisLogTest, CountsCharactersNotBytesAgainstTheLimit)
{
    test::LogRecorder recorder;
    std::string item;
    for (int i = 0; i < 294; ++i)
        item += "\xC3\xA9"; // é: two bytes, one character
    // The first entry is 300 characters but 592 bytes. Judged by bytes it would be cleared;
    // keeping more than 588 bytes shows that characters are counted.
    recorder.log.log(item, std::string("VG"));
    recorder.log.log("Neck", std::string("VG"));
    EXPECT_TRUE(recorder.log.text().ends_with("Neck  VG: "));
    EXPECT_GT(recorder.log.text().size(), 588u);
}

TEST(AnalysisLogTest, GrowsTheBarFromTheHundredthEntry)
{
    test::LogRecorder recorder;
    for (int i = 0; i < 99; ++i)
        recorder.log.log("Neck", 0.0);
    // The maximum stays 100 through 99 entries. From the hundredth entry on, each entry raises it
    // by 10: 110 at 100 entries, 120 at 101.
    EXPECT_EQ(recorder.log.progressMaximum(), 100);
    EXPECT_EQ(recorder.log.progressPosition(), 99);
    recorder.log.log("Neck", 0.0);
    EXPECT_EQ(recorder.log.progressMaximum(), 110);
    EXPECT_EQ(recorder.log.progressPosition(), 100);
    recorder.log.log("Neck", 0.0);
    EXPECT_EQ(recorder.log.progressMaximum(), 120);
    EXPECT_EQ(recorder.log.progressPosition(), 101);
}

TEST(AnalysisLogTest, ASecondAnalysisCountsOnAndWaitsForTheBarToCatchUp)
{
    std::int16_t count = 150;
    NoLogPacing pacing;
    AnalysisLog log(count, pacing);
    // The count starts at 150, left by an earlier analysis, and each entry raises this shared
    // variable. For five entries the position reads 0; the sixth sets count to 156, the maximum to
    // 160 and the position to 156.
    for (int entry = 1; entry <= 5; ++entry) {
        log.log("Neck", 1.0);
        EXPECT_EQ(log.progressPosition(), 0) << entry;
    }
    log.log("Neck", 1.0);
    EXPECT_EQ(count, 156);
    EXPECT_EQ(log.progressMaximum(), 160);
    EXPECT_EQ(log.progressPosition(), 156);
}

TEST(AnalysisLogTest, PacesEachEntryAndEachChangeOfTheText)
{
    struct CountingPacing final : LogPacing {
        int entries = 0;
        int changes = 0;
        void pauseBeforeEntry() override { ++entries; }
        void pauseAfterTextChange() override { ++changes; }
    } pacing;
    std::int16_t count = 0;
    AnalysisLog log(count, pacing);
    log.log(std::string(300, 'x'), 1.0); // one change
    log.log("Neck", LogValue());         // no entry, no change
    log.log("Neck", 1.0);                // cleared, then appended: two changes
    // Three log calls give three pre-entry pauses, the empty value included. The 306-character
    // first entry is only cleared when the third call arrives, which is why that call changes the
    // text twice.
    EXPECT_EQ(pacing.entries, 3);
    EXPECT_EQ(pacing.changes, 3);
}

} // namespace
} // namespace zuv::direction

namespace zuv::direction {
namespace {

TEST(SteadyLogPacing, StopsPausingOnceItsBudgetIsSpent)
{
    using std::chrono::microseconds;
    // A 300 µs pause, a 700 µs pause and a 2000 µs budget: one entry and one text change pause
    // 1000 µs in all. The thousand further pairs may add only the 1000 left, so pausedSoFar stops
    // at 2000.
    SteadyLogPacing pacing(microseconds(300), microseconds(700), microseconds(2000));
    pacing.pauseBeforeEntry();
    pacing.pauseAfterTextChange();
    EXPECT_EQ(pacing.pausedSoFar(), microseconds(1000));
    for (int entry = 0; entry < 1000; ++entry) {
        pacing.pauseBeforeEntry();
        pacing.pauseAfterTextChange();
    }
    EXPECT_EQ(pacing.pausedSoFar(), microseconds(2000)) << "a long run is paced only within the budget";
}

} // namespace
} // namespace zuv::direction
