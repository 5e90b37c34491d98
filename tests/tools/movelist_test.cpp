// movelist from a fresh installation: a change stored by "END" or by the
// close box, each ending with the closing pass and the "End" row last; the
// "End" row in the file all the while the tool is open; and a catalogue left
// without it gets it back. (The refusal before the setup has finished, which
// leaves the file as it was, is tried for every tool with the frame's start
// checks.)
#include "platform/db/recordset.h"
#include "platform/ui/picture_view.h"
#include "tests/support/desktop_language.h"
#include "tests/tools/tool_fixture.h"
#include "tools/movelist/movelist.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <vector>

namespace zuv::tools::test {
namespace {

class MoveList : public ToolRun {
protected:
    db::Recordset exercise(db::Database& db, int id)
    {
        db::Recordset rows = db.openRecordset("15");
        rows.findFirst("ID = " + std::to_string(id));
        return rows;
    }
    // The catalogue's row count and whether its last row is the "End" row
    // with only its number and name.
    std::pair<int, bool> catalogueEnd()
    {
        db::Database db = temp();
        db::Recordset rows = db.openRecordset("15");
        rows.moveLast();
        const bool sentinel = rows.field("Tname").toString() == "End" && rows.field("ID").toDouble() == 160 &&
                              rows.field("Tmethod").isNull() && rows.field("MaxW").isNull();
        return {rows.recordCount(), sentinel};
    }
    void typeMaximum(const char* text) { typeInto("Text2", text); }
    void typeStep(const char* text) { typeInto("Text1", text); }
    void typeInto(const char* boxName, const char* text)
    {
        auto* box = control<QLineEdit>(QString::fromUtf8(boxName));
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
};

class MoveListEnding : public MoveList, public ::testing::WithParamInterface<bool> {};

TEST_P(MoveListEnding, StoresTheChangeAndEndsWithTheClosingPass)
{
    temp().execute(R"(UPDATE "15" SET "StSet" = 1, "PySet" = 1, "Tmethod" = 'Drop' WHERE "ID" = 2)");
    const auto [rows, sentinel] = catalogueEnd();
    ASSERT_TRUE(sentinel);
    ASSERT_TRUE(open(kMoveList));
    EXPECT_EQ(currentName(), QStringLiteral("frmEditExercise"));
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("Edit Exercise"));
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);
    EXPECT_EQ(control<QTableWidget>(QStringLiteral("DBGrid1"))->rowCount(), rows - 1);
    // Whatever ends the program now, "15" has its "End" row.
    EXPECT_EQ(catalogueEnd(), std::make_pair(rows, true));

    typeMaximum("95.5");
    for (int i = 0; i < 4; ++i) {
        auto* method = control<QCheckBox>(QStringLiteral("Check2"), i);
        if (method->isChecked() != (i == 3))
            method->click(); // Drop-set only
    }
    if (GetParam())
        chooseEnd();
    else
        closeWindow();

    EXPECT_TRUE(ended());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(catalogueEnd(), std::make_pair(rows, true));
    db::Database db = temp();
    db::Recordset first = exercise(db, 1);
    EXPECT_DOUBLE_EQ(first.field("MaxW").toDouble(), 95.5);
    EXPECT_EQ(first.field("DropSet").toDouble(), 1);
    EXPECT_EQ(first.field("Tmethod").toString(), "Drop");
    EXPECT_EQ(exercise(db, 2).field("Tmethod").toString(), "Pyramid"); // moved on by a day, set back
}

INSTANTIATE_TEST_SUITE_P(EndAndCloseBox, MoveListEnding, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "End" : "CloseBox"; });

// The first exercise's 1RM and weight step as the user types them, as
// "END" stores them and as the window shows them when it opens again: the
// same on a desktop with a decimal point and on desktops with a decimal
// comma, where a typed comma is the point it stands for.
class MoveListOnADesktop : public MoveList, public ::testing::WithParamInterface<std::string> {};

TEST_P(MoveListOnADesktop, StoresAndShowsWhatIsTypedAsOnAPointDesktop)
{
    const zuv::test::DesktopLanguage desktop(GetParam());
    struct Case {
        const char* maximumTyped;
        const char* stepTyped;
        double maximum;
        double step;
        const char* maximumShown;
        const char* stepShown;
    };
    for (const Case& c : std::initializer_list<Case>{{"50.5", "2.5", 50.5, 2.5, "50.5", "2.5"},
                                                     {"62,25", "0,45", 62.25, 0.45, "62.25", ".45"},
                                                     {"1234.5", "1", 1234.5, 1, "1234.5", "1"}}) {
        SCOPED_TRACE(c.maximumTyped);
        ASSERT_TRUE(open(kMoveList));
        typeMaximum(c.maximumTyped);
        typeStep(c.stepTyped);
        chooseEnd();
        EXPECT_TRUE(messages().empty());
        {
            db::Database db = temp();
            db::Recordset first = exercise(db, 1);
            EXPECT_EQ(first.field("MaxW").toDouble(), c.maximum);
            EXPECT_EQ(first.field("MiniWmeasure").toDouble(), c.step);
        }
        ASSERT_TRUE(open(kMoveList));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text2"))->text().toStdString(), c.maximumShown);
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text1"))->text().toStdString(), c.stepShown);
        closeWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, MoveListOnADesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

// Every 1RM and weight step the program itself stores opens as stored: a
// load the direction raised day after day, a result booked from the
// handheld or from feedback typed in pounds, a 1RM or pound step an older
// editor took. Leaving the exercise, even with another change stored, keeps
// the figures exactly.
struct StoredFigures {
    const char* name;
    const char* unit;
    double step;
    double maximum;
    const char* stepShown;
    const char* maximumShown;
};

void PrintTo(const StoredFigures& c, std::ostream* os)
{
    *os << c.name;
}

class StoredFiguresOpen : public MoveList, public ::testing::WithParamInterface<StoredFigures> {};

TEST_P(StoredFiguresOpen, AsStoredAndStayWhenLeft)
{
    const StoredFigures& c = GetParam();
    {
        db::Database db = temp();
        db::Recordset first = exercise(db, 1);
        first.edit();
        first.setField("WMeasure", std::string(c.unit));
        first.setField("MiniWmeasure", c.step);
        first.setField("MaxW", c.maximum);
        first.update();
    }
    ASSERT_TRUE(open(kMoveList));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text2"))->text(), QString::fromUtf8(c.maximumShown));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("Text1"))->text(), QString::fromUtf8(c.stepShown));
    control<QRadioButton>(QStringLiteral("Option1"), 0)->click(); // a change that stores the row
    chooseEnd();

    EXPECT_TRUE(ended());
    EXPECT_TRUE(messages().empty());
    db::Database db = temp();
    db::Recordset first = exercise(db, 1);
    EXPECT_EQ(first.field("MaxW").toDouble(), c.maximum);
    EXPECT_EQ(first.field("MiniWmeasure").toDouble(), c.step);
    EXPECT_EQ(first.field("Can").toDouble(), 0); // stored with them
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFiguresOpen,
    ::testing::Values(StoredFigures{"RaisedThreeDays", "kg(kilogram)", 1, 40.603004, "1", "40.603004"},
                      StoredFigures{"RaisedInHalfKiloSteps", "kg(kilogram)", 0.5, 130.9515, ".5", "130.9515"},
                      StoredFigures{"BookedFromTheHandheld", "kg(kilogram)", 1, 31.810345, "1", "31.810345"},
                      StoredFigures{"BookedFromPounds", "lb(pound)", 0.45, 39.08775, "1", "39.08775"},
                      StoredFigures{"TypedBelowATenThousandth", "kg(kilogram)", 1, 0.00001, "1", "1E-05"},
                      StoredFigures{"PoundStepBelowAHundredth", "lb(pound)", 0.0004, 25.707712, ".0008", "25.707712"},
                      StoredFigures{"BookedBeyondTheBox", "kg(kilogram)", 1, 1333332.5, "1", "1333332.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines of a picture's captions: the runs of pixel rows that hold
// black ink (no part of a body map is black), a gap of a few rows (an i's
// dot, a comma's tail) kept within its line. Each is the line's height.
std::vector<int> CaptionLineHeights(const QImage& picture)
{
    constexpr int kGapWithinALine = 3;
    std::vector<int> heights;
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = (picture.pixel(x, y) & 0xffffffu) == 0;
        if (!ink)
            continue;
        if (first >= 0 && y - last - 1 > kGapWithinALine) {
            heights.push_back(last - first + 1);
            first = -1;
        }
        if (first < 0)
            first = y;
        last = y;
    }
    if (first >= 0)
        heights.push_back(last - first + 1);
    return heights;
}

// The window shows an exercise's picture at the size of its picture area,
// about half the picture's own: there each line of every picture's captions
// stands at least 7 px tall, as the suite's smallest type does.
TEST_F(MoveList, EveryPicturesCaptionsCanBeReadAtTheSizeShown)
{
    ASSERT_TRUE(open(kMoveList));
    const QSize shown = control<ui::PictureView>(QStringLiteral("brwWebBrowser"))->size();
    auto* list = control<QTableWidget>(QStringLiteral("DBGrid1"));
    ASSERT_GT(list->rowCount(), 100);
    for (int row = 0; row < list->rowCount(); ++row) {
        const std::string file = list->item(row, 0)->text().toStdString() + ".gif";
        const QImage picture(QString::fromStdString(folder_.file(file).string()));
        ASSERT_FALSE(picture.isNull()) << file;
        const double scale = double(shown.height()) / picture.height();
        const std::vector<int> lines = CaptionLineHeights(picture);
        EXPECT_FALSE(lines.empty()) << file;
        for (int height : lines)
            EXPECT_GE(height * scale, 7.0) << file << ": a line " << height << " px tall shows at " << scale;
    }
}

// However the window manager places a new window, the window is at the
// screen's top left corner once it is up.
TEST_F(MoveList, TheWindowIsAtTheScreensTopLeftCornerOnceShown)
{
    placeWindowsAsAWindowManager();
    ASSERT_TRUE(open(kMoveList));
    EXPECT_EQ(current()->frameGeometry().topLeft(), screenTopLeft());
}

TEST_F(MoveList, ACatalogueLeftWithoutItsEndRowGetsItBack)
{
    temp().execute(R"(DELETE FROM "15" WHERE "Tname" = 'End')");
    const int rows = catalogueEnd().first;
    ASSERT_TRUE(open(kMoveList));
    EXPECT_EQ(control<QTableWidget>(QStringLiteral("DBGrid1"))->rowCount(), rows);
    chooseEnd();
    EXPECT_TRUE(ended());
    EXPECT_EQ(catalogueEnd(), std::make_pair(rows + 1, true));
}

} // namespace
} // namespace zuv::tools::test
