// What the instruction line shows as it scrolls, starts a new step and
// comes to rest.
#include "trainer/frame/instruction_line.h"

#include <gtest/gtest.h>

using zuv::trainer::InstructionText;

namespace {

InstructionText written(const QString& sentence, int ticks)
{
    InstructionText line;
    line.write(sentence);
    for (int i = 0; i < ticks; ++i)
        line.rotate();
    return line;
}

} // namespace

TEST(InstructionText, EachTickMovesTheFirstCharacterToTheEnd)
{
    struct Case {
        const char* sentence;
        int ticks;
        const char* shown;
    };
    for (const Case& c : {Case{"Go on  ", 1, "o on  G"}, Case{"Go on  ", 4, "n  Go o"}, Case{"Go on  ", 7, "Go on  "},
                          Case{"x ", 1, " x"}, Case{"", 3, ""}})
        EXPECT_EQ(written(c.sentence, c.ticks).shown(), c.shown) << c.sentence << " after " << c.ticks;
}

// The line rotates the sentence as the screen wrote it: one written without
// blanks after it runs its end straight into its start, and what the line
// shows is always exactly as long as the sentence.
TEST(InstructionText, RotatesTheSentenceAsItStandsAndNeverChangesItsLength)
{
    const QString sentence = QStringLiteral("Click [Forward].");
    for (int ticks = 0; ticks <= 2 * int(sentence.size()); ++ticks)
        EXPECT_EQ(written(sentence, ticks).shown().size(), sentence.size()) << "after " << ticks;
    EXPECT_EQ(written(sentence, 7).shown(), "Forward].Click [");
    EXPECT_EQ(written(sentence, 16).shown(), sentence);
    EXPECT_EQ(written("x", 1).shown(), "x");
}

TEST(InstructionText, ComesToRestAtTheStartOfItsSentenceNeverMidWord)
{
    InstructionText line = written("Please input all data.   ", 9);
    ASSERT_EQ(line.shown(), "put all data.   Please in");
    line.rest();
    EXPECT_EQ(line.shown(), "Please input all data.   ");
}

TEST(InstructionText, ANewSentenceShowsFromItsStart)
{
    InstructionText line = written("Warm up first.   ", 5);
    line.write("Then train.");
    EXPECT_EQ(line.shown(), "Then train.");
}

TEST(InstructionText, ANewStepShowsNothingOfTheLastOne)
{
    InstructionText line = written("Enter today's body temperature.   ", 3);
    line.beginStep();
    EXPECT_EQ(line.shown(), "");
    line.rotate();
    EXPECT_EQ(line.shown(), "");
}
