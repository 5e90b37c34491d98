// The day's pain record.
#include "trainer/intake/pain_records.h"

#include "platform/db/checked_field.h"
#include "platform/db/recordset.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/muscle_groups.h"

#include <stdexcept>

namespace zuv::intake {

namespace {

// The date comes from the last row of the condition table, and a missing date throws instead of
// falling back to a default date, so no pain row is filed under an invented day.
basic::Date directionDate(db::Recordset& condition)
{
    const auto date = LastRowDate(condition);
    // The basic-condition screen saves the day's row before this one opens;
    // without it there is no day to record pain for.
    if (!date)
        throw std::logic_error("The day's condition row is missing, so the pain record has no date.");
    return *date;
}

} // namespace

void EnsurePainRow(db::Recordset& pain, db::Recordset& condition)
{
    // Throws before the pain table is touched when the condition table has no dated last row.
    MoveToDayRow(pain, directionDate(condition));
}

std::array<int, 19> DayPainDegrees(db::Recordset& pain, db::Recordset& condition)
{
    std::array<int, 19> degrees{};
    const auto day = LastRowDate(condition);
    // With no day, or no pain row for that day, all nineteen degrees stay 0, so a new day shows no
    // pain.
    if (!day || !LastRowIsDated(pain, *day))
        return degrees;
    // Index i pairs with MuscleGroups()[i], so the degrees come out in the groups' id order.
    for (std::size_t i = 0; i < degrees.size(); ++i)
        degrees[i] = int(db::requiredBy(pain, trainer::stored::painDegree(MuscleGroups()[i].fieldWord)));
    return degrees;
}

void StorePainDegree(db::Recordset& pain, db::Recordset& condition, std::string_view caption, int16_t degree)
{
    // The row is ensured before the caption is looked up, so an unknown caption still leaves the
    // day's row in place.
    EnsurePainRow(pain, condition);
    const MuscleGroup* group = GroupOfPainCaption(caption);
    if (group == nullptr)
        return;
    pain.edit();
    pain.setField(group->fieldWord, degree);
    pain.update();
}

} // namespace zuv::intake
