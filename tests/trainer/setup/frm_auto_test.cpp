// The gym equipment screen: its picture beside the title, an unanswered item holds the navigator, an
// answer is stored at once and frees it, the "End" row hides the answers and the count,
// and Forward switches off what needs a piece answered NO; an answer that
// cannot be stored is told and changes nothing.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "platform/ui/data_control.h"
#include "trainer/setup/equipment.h"

#include <QLabel>
#include <QRadioButton>

namespace zuv::setup::test {
namespace {

class EquipmentScreen : public SetupRun {
protected:
    QRadioButton* option(const char* name) const { return control<QRadioButton>(QString::fromUtf8(name)); }
    ui::DataControl* navigator() const { return control<ui::DataControl>(QStringLiteral("Data1")); }
    double answerOf(int id)
    {
        db::Recordset rows = master().openRecordset("29");
        rows.findFirst("ID = " + std::to_string(id));
        return rows.field("Can").toDouble();
    }
};

TEST_F(EquipmentScreen, APictureStandsBesideTheTitle)
{
    ui::Screen* screen = load("frmAUTO");
    const QRect title = control<QLabel>(QStringLiteral("lblTitle"))->geometry();
    const QRect picture = control<QLabel>(QStringLiteral("Image1"))->geometry();
    EXPECT_GT(litPixels(screen, picture), picture.width() * picture.height() / 10);
    EXPECT_GE(picture.left(), title.right());
    EXPECT_LE(picture.top(), title.bottom());
    EXPECT_TRUE(screen->rect().contains(picture));
    // Over none of the item's controls.
    for (const char* name : {"Label1", "lblName"})
        EXPECT_FALSE(picture.intersects(control<QWidget>(QString::fromUtf8(name))->geometry())) << name;
}

TEST_F(EquipmentScreen, AnswerFreesTheNavigatorAndNoSwitchesOffOnForward)
{
    load("frmAUTO");
    EXPECT_TRUE(yellow(1));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(option("oYes")->isChecked());
    EXPECT_FALSE(option("oNo")->isChecked());
    EXPECT_FALSE(navigator()->isEnabled());
    option("oYes")->click();
    EXPECT_EQ(answerOf(1), 1);
    EXPECT_TRUE(navigator()->isEnabled());

    navigator()->moveLast(); // the "End" row
    EXPECT_FALSE(option("oYes")->isVisibleTo(current()));
    // No piece, no count: never a "/22" without its number.
    EXPECT_FALSE(control<QLabel>(QStringLiteral("Label2"))->isVisibleTo(current()));
    navigator()->movePrevious();
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("22"));
    EXPECT_TRUE(control<QLabel>(QStringLiteral("Label2"))->isVisibleTo(current()));
    EXPECT_TRUE(option("oNo")->isVisibleTo(current()));
    option("oNo")->click();
    EXPECT_EQ(answerOf(22), 2);
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmTMethod"));

    db::Database db = master();
    db::Recordset exercises = db.openRecordset("15");
    int checked = 0;
    for (; !exercises.eof(); exercises.moveNext()) {
        const basic::Variant tool1 = exercises.field("Tool1");
        const basic::Variant tool2 = exercises.field("Tool2");
        if (NamesEquipment(tool1, 22.0) || NamesEquipment(tool2, 22.0)) {
            EXPECT_EQ(exercises.field("Can").toDouble(), 0) << exercises.field("Tname").toString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(EquipmentScreen, AnAnswerThatCannotBeStoredIsToldAndHoldsTheNavigator)
{
    master().execute(R"(CREATE TRIGGER "full" BEFORE UPDATE ON "29"
                        BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;)");
    load("frmAUTO");
    option("oNo")->click();
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_TRUE(messages_.texts[0].startsWith(
        QStringLiteral("The answer could not be stored, so the item shows what was stored before. ")));
    EXPECT_FALSE(option("oNo")->isChecked());
    EXPECT_FALSE(navigator()->isEnabled());
    EXPECT_NE(answerOf(1), 2);
    EXPECT_EQ(currentName(), QStringLiteral("frmAUTO"));
}

} // namespace
} // namespace zuv::setup::test
