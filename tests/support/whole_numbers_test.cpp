// The readable-text walk finds a label that cuts the number it shows, and
// a label that fits its type to its text shows every number whole.
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "tests/support/readable_texts.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace zuv::test {
namespace {

// One case of the parameterised test; its name also names the test instance and is all that
// PrintTo shows.
struct NumberLabel {
    const char* name;
    const char* text;
    const char* toolTip;
    bool wraps;
    bool fitted;
    const char* fault; // "" when the number reads whole
};

void PrintTo(const NumberLabel& c, std::ostream* out)
{
    *out << c.name;
}

class WholeNumbers : public testing::TestWithParam<NumberLabel> {};

// A weight label of the gym sheet: 800 twips, 14.25 pt bold, right-aligned.
TEST_P(WholeNumbers, ALabelShowsItsNumberWholeOrIsNamed)
{
    const NumberLabel& c = GetParam();
    QWidget screen;
    screen.resize(300, 100);
    auto* label = new ui::Label(QString::fromUtf8(c.text), &screen);
    label->setObjectName(QString::fromUtf8(c.name));
    label->setFont(ui::screenFont(QStringLiteral("Times New Roman"), 14.25, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(c.wraps);
    // At this type 53 px across is too narrow for "113.625" unless fitTypeToText shrinks it, as
    // the TooNarrow and Fitted cases show; a wrapping label gets room for more lines.
    label->setGeometry(10, 10, 53, c.wraps ? 60 : 21);
    label->setToolTip(QString::fromUtf8(c.toolTip));
    if (c.fitted)
        ui::fitTypeToText(label);
    // Shown so that the label is visible to the screen; LabelsCuttingNumbers passes over labels
    // that are not.
    screen.show();

    const std::string faults = UnreadableTexts(screen, QStringLiteral("Sheet"));
    // An empty fault means the walk must report nothing at all; otherwise the expected text need
    // only appear somewhere in the report.
    if (*c.fault == '\0')
        EXPECT_EQ(faults, "");
    else
        EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
}

// In CutAtItsEnd the tooltip's number differs from the shown "11", which is how a text that lost
// its end is told apart; the last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Cases, WholeNumbers,
                         testing::Values(NumberLabel{"TooNarrow", "113.625", "", false, false,
                                                     "Sheet: TooNarrow \"113.625\": cuts its number"},
                                         NumberLabel{"CutAtItsEnd", "11\u2026", "113.625", false, false,
                                                     "shows its number cut"},
                                         NumberLabel{"WrappedNumber", "to 113.625", "", true, false,
                                                     "Sheet: WrappedNumber \"to 113.625\": cuts its"},
                                         NumberLabel{"Fitted", "113.625", "", false, true, ""},
                                         NumberLabel{"FittedWrapping", "to 151.875", "", true, true, ""}),
                         [](const testing::TestParamInfo<NumberLabel>& info) { return std::string(info.param.name); });

// A fitted label takes its design type again when a shorter number fits it.
TEST(WholeNumbers, AFittedLabelTakesItsDesignTypeBackForAShortNumber)
{
    QWidget screen;
    // The label starts with no text and is fitted first, so each later setText has to refit its
    // type.
    auto* label = new ui::Label(&screen);
    const QFont design = ui::screenFont(QStringLiteral("Times New Roman"), 14.25, true);
    label->setFont(design);
    label->setGeometry(0, 0, 53, 21);
    ui::fitTypeToText(label);
    screen.show();
    label->setText(QStringLiteral("113.625"));
    EXPECT_EQ(UnreadableTexts(screen, QStringLiteral("Sheet")), "");
    // The long number fits only at a point size below the design's.
    EXPECT_LT(label->font().pointSizeF(), design.pointSizeF());
    label->setText(QStringLiteral("48.7"));
    EXPECT_EQ(UnreadableTexts(screen, QStringLiteral("Sheet")), "");
    // After the shorter "48.7" the type goes back exactly to the design size rather than staying
    // shrunk.
    EXPECT_EQ(label->font().pointSizeF(), design.pointSizeF());
}

} // namespace
} // namespace zuv::test
