// The equipment rule: which Tool texts name a piece, and the switch-off of
// exercises needing a piece answered "no" (a "yes" never switches back on).
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/equipment.h"

#include <gtest/gtest.h>

namespace zuv::setup {
namespace {

// Leading blanks are skipped, but a trailing blank, an empty text or NULL names nothing. "13" does
// not name 3, so the rest of the text must be the whole number.
TEST(Equipment, ToolTextNamesPieceAfterLeadingBlanks)
{
    EXPECT_TRUE(NamesEquipment(" 3", 3.0));
    EXPECT_TRUE(NamesEquipment("3", int16_t(3)));
    EXPECT_FALSE(NamesEquipment("3 ", 3.0));
    EXPECT_FALSE(NamesEquipment("", 3.0));
    EXPECT_FALSE(NamesEquipment(basic::Variant::null(), 3.0));
    EXPECT_FALSE(NamesEquipment("13", 3.0));
}

TEST(Equipment, NoAnswersSwitchOffTheirExercisesOnly)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    db.execute(R"(DELETE FROM "15";
        INSERT INTO "15" ("ID", "Tname", "Can", "Tool1", "Tool2") VALUES
          (1, 'Yes and No', 1, '1', ' 22'),
          (2, 'Yes only', 3, ' 1', ''),
          (3, 'Trailing blank', 1, '22 ', NULL),
          (4, 'Already off', 0, '1', NULL),
          (160, 'End', NULL, NULL, NULL);
        UPDATE "29" SET "Can" = 1 WHERE "ID" = 1;
        UPDATE "29" SET "Can" = 2 WHERE "ID" = 22;)");
    SwitchOffExercisesWithMissingEquipment(db);
    db::Recordset rows = db.openRecordset("15");
    // Piece 1 is answered 1 and piece 22 is answered 2, so only row 1, which needs 22, is switched
    // off. Row 3's trailing blank keeps it on, and row 2 keeps its 3.
    const int expected[] = {0, 3, 1, 0};
    for (int can : expected) {
        EXPECT_EQ(rows.field("Can").toDouble(), can) << rows.field("Tname").toString();
        rows.moveNext();
    }
}

} // namespace
} // namespace zuv::setup
