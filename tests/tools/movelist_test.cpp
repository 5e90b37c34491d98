// movelist from a fresh installation: a change stored by "END" or by the
// close box, each ending with the closing pass and the "End" row last; the
// "End" row in the file all the while the tool is open; and a catalogue left
// without it gets it back. (The refusal before the setup has finished, which
// leaves the file as it was, is tried for every tool with the frame's start
// checks.)
#include "platform/db/recordset.h"
#include "tests/tools/tool_fixture.h"
#include "tools/movelist/movelist.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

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
    void typeMaximum(const char* text)
    {
        auto* box = control<QLineEdit>(QStringLiteral("Text2"));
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
