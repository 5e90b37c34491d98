// The muscular-pain screen driven through its controls.
#include "intake_fixture.h"

#include "platform/db/recordset.h"
#include "platform/ui/measures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace zuv::intake::test {
namespace {

// Fixture for the muscular-pain screen. SetUp stores today's condition row, the one the joint
// ticks are written into.
class GetSubjectiveDataTest : public IntakeDay {
protected:
    void SetUp() override { addConditionRow(kToday, 36.5, 60, 72, 80); }

    // Body-map labels are named Label2(index) and are numbered 1 to 19.
    QLabel* label(int index) { return control<QLabel>(QStringLiteral("Label2(%1)").arg(index)); }
    QGroupBox* degreeFrame() { return control<QGroupBox>("Frame1"); }
    // choose clicks a label to open the degree frame beside it, then ticks a degree option.
    void choose(int label, const char* option)
    {
        QTest::mouseClick(this->label(label), Qt::LeftButton);
        tick(control<QRadioButton>(QString::fromUtf8(option)));
    }
    // Reads the newest row of table "26", where the pain degrees are stored.
    double painOf(const char* field)
    {
        db::Database db = working();
        db::Recordset pain = db.openRecordset("26");
        pain.moveLast();
        return pain.field(field).toDouble();
    }
    int painRows()
    {
        db::Database db = working();
        return db.openRecordset("26").recordCount();
    }
};

TEST_F(GetSubjectiveDataTest, DegreeFrameOpensBesideTheLabel)
{
    load("GetSubjectiveData");
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("11"));
    EXPECT_TRUE(degreeFrame()->isHidden());
    const struct {
        int label;
        int left;
        int top;
    } cases[] = {{17, 6450, 5595}, {11, 6825, 2865}, {12, 6120, 1440}, {1, 2025, 2640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTest::mouseClick(label(c.label), Qt::LeftButton);
        EXPECT_FALSE(degreeFrame()->isHidden());
        EXPECT_EQ(degreeFrame()->x(), ui::twipsToPixels(c.left + label(c.label)->width() * ui::kTwipsPerPixel));
        EXPECT_EQ(degreeFrame()->y(), ui::twipsToPixels(c.top));
        // lblMindex shows the index of the clicked label.
        EXPECT_EQ(control<QLabel>("lblMindex")->text(), QString::number(c.label));
    }
    // Label 18 is hidden, and the other checks skip it too.
    EXPECT_TRUE(label(18)->isHidden());
}

// Wherever the degree frame opens, no label of the map shows only part of
// its name beside it ("hams" of "hamstrings" beside the calf's frame): each
// label is clear of the frame or under it whole. Closing the frame shows
// the map as it was.
TEST_F(GetSubjectiveDataTest, TheDegreeFrameLeavesNoLabelCut)
{
    load("GetSubjectiveData");
    for (int clicked = 1; clicked <= 19; ++clicked) {
        if (clicked == 18)
            continue; // never on the map
        SCOPED_TRACE(clicked);
        QTest::mouseClick(label(clicked), Qt::LeftButton);
        const QRect frame = degreeFrame()->geometry();
        EXPECT_TRUE(label(clicked)->isVisible());
        for (int other = 1; other <= 19; ++other) {
            const QRect place = label(other)->geometry();
            if (label(other)->isVisible()) {
                // A visible label either lies wholly outside the frame or wholly inside it; a
                // partial overlap means a cut name.
                EXPECT_TRUE(!frame.intersects(place) || frame.contains(place))
                    << label(other)->text().toStdString() << " is cut by the frame";
            }
        }
        // Clicking Image1 closes the frame and brings back every label except 18.
        QTest::mouseClick(control<QLabel>("Image1"), Qt::LeftButton);
        for (int other = 1; other <= 19; ++other)
            EXPECT_EQ(label(other)->isVisible(), other != 18) << other;
    }
    QTest::mouseClick(label(17), Qt::LeftButton);
    // Label 16 is hidden while label 17's frame is open.
    EXPECT_FALSE(label(16)->isVisible()) << "hamstrings, beside the calf's frame";
}

TEST_F(GetSubjectiveDataTest, ChosenDegreeColoursTheLabelAndIsStoredAtOnce)
{
    load("GetSubjectiveData");
    // Options map to degrees o1=5, o2=4, o3=3, o4=2, o5=1, o6=0. Each choice closes the frame,
    // colours the label and is written at once into the single day's row.
    choose(16, "o2");
    EXPECT_TRUE(degreeFrame()->isHidden());
    EXPECT_EQ(label(16)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(painOf("Hams"), 4);
    EXPECT_EQ(painRows(), 1);
    choose(16, "o6");
    EXPECT_EQ(label(16)->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(painOf("Hams"), 0);
    choose(2, "o5");
    EXPECT_EQ(label(2)->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(painOf("DeltF"), 1);
    choose(17, "o1");
    EXPECT_EQ(label(17)->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(painOf("Calf"), 5);
    // Only the chosen groups change; DeltR stays 0.
    EXPECT_EQ(painOf("DeltR"), 0);

    // The swatches show the degrees' colours.
    EXPECT_EQ(control<QLabel>("labelss")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(control<QLabel>("Label3")->palette().color(QPalette::Window), QColor(128, 128, 0));
    EXPECT_EQ(control<QLabel>("Label4")->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(GetSubjectiveDataTest, ClickOnThePictureClosesTheFrameWithoutStoring)
{
    load("GetSubjectiveData");
    QTest::mouseClick(label(7), Qt::LeftButton);
    // A click on the picture closes the frame and writes no row.
    QTest::mouseClick(control<QLabel>("Image1"), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(degreeFrame()->isHidden());
    EXPECT_EQ(painRows(), 0);
}

TEST_F(GetSubjectiveDataTest, JapaneseCaptionStoresLikeTheEnglishOne)
{
    load("GetSubjectiveData");
    // With a Japanese caption, lblMname still shows "hamstrings" and Hams is stored, so the
    // caption text does not decide the field.
    label(16)->setText(QStringLiteral("ハムストリングス"));
    choose(16, "o1");
    EXPECT_EQ(control<QLabel>("lblMname")->text(), QStringLiteral("hamstrings"));
    EXPECT_EQ(painOf("Hams"), 5);
}

TEST_F(GetSubjectiveDataTest, ForwardWithoutAnAcheStoresZerosAndTheJoints)
{
    load("GetSubjectiveData");
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    // Check4 stores 1 in KneeJ, and unticked joints such as ShoulderJ stay 0.
    tick(control<QCheckBox>("Check4"));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    // Forward with no ache chosen still writes one pain row of zeros before the analysis screen.
    EXPECT_EQ(painRows(), 1);
    EXPECT_EQ(painOf("Neck"), 0);
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    condition.moveLast();
    EXPECT_EQ(condition.field("KneeJ").toDouble(), 1);
    EXPECT_EQ(condition.field("ShoulderJ").toDouble(), 0);
}

// The colour a body-map label shows, read from its drawn pixels just inside
// its frame line, clear of the caption.
QColor drawnBack(QLabel* label)
{
    // Pixel (1, 1) lies inside the frame line and away from the caption.
    return label->grab().toImage().pixelColor(1, 1);
}

TEST_F(GetSubjectiveDataTest, BackToTheWeightAndForwardAgainKeepsTheDaysPainAndJoints)
{
    // A body-size row 3 days old is not due, so Forward on the weight screen comes straight back
    // here.
    addBodySizeRow(kToday - 3, 98);
    load("GetSubjectiveData");
    // The label's drawn colour is taken before any choice, to compare after the round trip.
    const QColor design = drawnBack(label(10));
    choose(10, "o3");
    choose(17, "o1");
    tick(control<QCheckBox>("Check1"));
    // Back (Command1) goes to the weight screen, and its Forward returns here.
    click("Command1");
    ASSERT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    click("cmdNext");
    ASSERT_EQ(currentName(), QStringLiteral("GetSubjectiveData"));

    // The round trip keeps the single pain row and its values, the Check1 tick, and the labels'
    // drawn colours.
    EXPECT_EQ(painOf("Backs"), 3);
    EXPECT_EQ(painOf("Calf"), 5);
    EXPECT_EQ(painOf("Hams"), 0);
    EXPECT_EQ(painRows(), 1);
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(drawnBack(label(10)), QColor(128, 128, 0));
    EXPECT_EQ(drawnBack(label(17)), QColor(128, 0, 0));
    EXPECT_EQ(drawnBack(label(16)), design) << "a group without pain keeps its design colour";

    // Forward to the analysis: the day's pain goes with it.
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    EXPECT_EQ(painOf("Backs"), 3);
}

TEST_F(GetSubjectiveDataTest, ClosingMainWindowStoresNothingMore)
{
    load("GetSubjectiveData");
    choose(5, "o4");
    tick(control<QCheckBox>("Check2"));
    // Setting the direction to Back before unloading closes the screen as it would on leaving.
    mainWindow().control<QLineEdit>(QStringLiteral("txtDirection"))->setText(QStringLiteral("Back"));
    host_->unload(QStringLiteral("GetSubjectiveData"));
    settle();
    EXPECT_EQ(painOf("Obliques"), 2);
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    condition.moveLast();
    // The degree chosen earlier (o4, 2) stays stored, but the Check2 tick is not written: ArmJ
    // stays 0.
    EXPECT_EQ(condition.field("ArmJ").toDouble(), 0);
}

} // namespace
} // namespace zuv::intake::test
