// The recovery days row.
#include "trainer/setup/recovery_days.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <stdexcept>

namespace zuv::setup {

namespace {

// The row the daily recovery step reads: the one before the last.
db::Recordset RecoveryRow(db::Database& db)
{
    db::Recordset rows = db.openRecordset("21");
    // At least two rows are needed so that stepping back from the last row lands on a row. With
    // five rows, moveLast reaches row 5 and movePrevious reaches row 4.
    if (rows.recordCount() < 2)
        throw std::runtime_error("Table \"21\" has no row for the recovery days.");
    rows.moveLast();
    rows.movePrevious();
    return rows;
}

} // namespace

const std::array<RecoveryBox, kRecoveryBoxCount>& RecoveryBoxes()
{
    // Sixteen boxes in screen order. The index skips 1, and only the deltoid entry has a second
    // field, so that one box writes both DeltF and DeltR.
    static const std::array<RecoveryBox, kRecoveryBoxCount> boxes = {{
        {0, "Neck", "Neck", "", "首", "3"},
        {2, "Delts", "DeltF", "DeltR", "三角筋（肩）", "2"},
        {3, "Lat", "Lat", "", "広背筋（背中）", "3"},
        {4, "Traps", "Traps", "", "僧帽筋", "3"},
        {5, "Erectors", "Erectors", "", "脊柱起立筋", "4"},
        {6, "Pecs", "Pecs", "", "胸", "3"},
        {7, "Biceps", "Biceps", "", "上腕二頭筋（ちからこぶ）", "2"},
        {8, "Triceps", "Triceps", "", "上腕三頭筋", "3"},
        {9, "Forearms", "Forearm", "", "前腕筋", "2"},
        {10, "Abs", "Abs", "", "腹直筋", "1"},
        {11, "Obliques", "Obliques", "", "腹斜筋", "3"},
        {12, "Gluts", "Glut", "", "臀部（おしり）", "3"},
        {13, "Quads", "Quads", "", "大腿四頭筋（ふともも前面）", "3"},
        {14, "Hams", "Hams", "", "ハムストリング（ふともも裏側）", "3"},
        {15, "Adductors", "Adds", "", "内転筋（ふともも内側）", "3"},
        {16, "Calf", "Calf", "", "カーフ（ふくらはぎ）", "1"},
    }};
    return boxes;
}

std::array<std::string, kRecoveryBoxCount> ReadRecoveryDays(db::Database& db)
{
    db::Recordset row = RecoveryRow(db);
    std::array<std::string, kRecoveryBoxCount> texts;
    for (int i = 0; i < kRecoveryBoxCount; ++i) {
        // A box takes one figure of days: a stored number outside them is
        // damage, named rather than shown cut to its last figures.
        const std::string_view field = RecoveryBoxes()[i].field;
        // A null or empty field shows an empty box instead of going through the range check.
        texts[i] = row.field(field).isNullOrEmpty()
                       ? std::string()
                       : basic::ShortestNumberText(db::requiredNumberWithin(row, field, 0, kMostRecoveryDays));
    }
    return texts;
}

int FirstBoxWithoutDays(const std::array<std::string, kRecoveryBoxCount>& texts)
{
    for (int i = 0; i < kRecoveryBoxCount; ++i) {
        // The result is the array position, not the box's txtMname index. Texts "3", "", ... give
        // 1, though that box is txtMname(2). A negative number also counts as no days.
        if (basic::Val(texts[std::size_t(i)]) <= 0)
            return i;
    }
    return -1;
}

void StoreRecoveryDays(db::Database& db, const std::array<std::string, kRecoveryBoxCount>& texts)
{
    db::Recordset row = RecoveryRow(db);
    // edit and update run even when every box is skipped, so the row is then rewritten with its
    // values unchanged.
    row.edit();
    for (int i = 0; i < kRecoveryBoxCount; ++i) {
        // Val takes the leading number, so "3x" stores 3, while "", "." or "-2" leave that box's
        // fields untouched.
        const double days = basic::Val(texts[i]);
        if (days <= 0)
            continue;
        row.setField(RecoveryBoxes()[i].field, days);
        if (!RecoveryBoxes()[i].alsoField.empty())
            row.setField(RecoveryBoxes()[i].alsoField, days);
    }
    row.update();
}

} // namespace zuv::setup
