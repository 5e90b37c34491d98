// Every text of the four intake screens can be read, judged on the rendered
// pixels, on a morning with a fortnight of earlier entries behind it.
#include "intake_fixture.h"

#include "tests/support/readable_texts.h"
#include "trainer/common/screen_look.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace zuv::intake::test {
namespace {

class IntakeTexts : public IntakeDay {};

TEST_F(IntakeTexts, EveryIntakeScreen)
{
    for (int day = 14; day >= 1; --day)
        addConditionRow(kToday - day, 36.4 + day % 3 * 0.1, 58 + day % 5, 72.5 - day * 0.1, 80 + day % 2);
    for (const QString& name : {common::kBasicConditionScreen, common::kWeightWaistScreen, common::kBodySizeScreen,
                                common::kMusclePainScreen}) {
        ui::Screen* screen = load(name);
        EXPECT_EQ(zuv::test::UnreadableTextsInWindow(*screen, mainWindow(), name), "");
        host().unload(screen);
    }
}

// A sore group's label takes the colour of its degree; its name stays
// readable on each of them, the dark red of the worst one too.
TEST_F(IntakeTexts, PainLabelsInEveryDegree)
{
    addConditionRow(kToday, 36.5, 60, 72, 80);
    ui::Screen* screen = load(common::kMusclePainScreen);
    const struct {
        int label;
        const char* option;
    } chosen[] = {{17, "o1"}, {16, "o2"}, {11, "o3"}, {12, "o4"}, {2, "o5"}};
    for (const auto& c : chosen) {
        QTest::mouseClick(control<QLabel>(QStringLiteral("Label2(%1)").arg(c.label)), Qt::LeftButton);
        tick(control<QRadioButton>(QString::fromUtf8(c.option)));
    }
    EXPECT_EQ(zuv::test::UnreadableTexts(*screen, QStringLiteral("GetSubjectiveData with every pain degree")), "");
    host().unload(screen);
}

// The degree frame opens over the map when a group is clicked: each of its
// options, the longest ("pain without movement") too, shows whole.
TEST_F(IntakeTexts, DegreeFrameOpenOverTheMap)
{
    addConditionRow(kToday, 36.5, 60, 72, 80);
    ui::Screen* screen = load(common::kMusclePainScreen);
    QTest::mouseClick(control<QLabel>(QStringLiteral("Label2(%1)").arg(12)), Qt::LeftButton);
    ASSERT_TRUE(screen->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(zuv::test::UnreadableTexts(*screen, QStringLiteral("GetSubjectiveData with its degree frame open")), "");
    host().unload(screen);
}

} // namespace
} // namespace zuv::intake::test
