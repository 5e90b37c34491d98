// The day's row of a daily table ("3", "33", "26"). Daily tables are read by
// position: their last row is the newest day. A screen works on the last row
// when it carries the day's date and appends a row with that date otherwise.
// An appended row holds 0 in every numeric field and an empty text in every
// text field the screens do not set, because the later screens of the day
// read those fields before they write them; only the fields named to stay
// empty (the two sleep fields of "3", which nobody enters) are left unset.
#pragma once

#include "platform/basic/dates.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zuv::intake {

// The fields of "3" that an appended row leaves empty.
inline const std::vector<std::string_view> kConditionFieldsLeftEmpty = {"SleepTime", "SleepDegree"};

// The Date of the last row; nothing for an empty table or an empty Date.
std::optional<basic::Date> LastRowDate(db::Recordset& table);

// The last row is dated `day`. Leaves the last row current when there is one.
bool LastRowIsDated(db::Recordset& table, basic::Date day);

// Makes the row of `day` the last and current row, appending it when the
// last row is of another day or the table is empty.
void MoveToDayRow(db::Recordset& table, basic::Date day, const std::vector<std::string_view>& leftEmpty = {});

// The day's row, with the fields set by setFields written and saved.
void WriteDayRow(db::Recordset& table, basic::Date day, const std::function<void(db::Recordset&)>& setFields,
                 const std::vector<std::string_view>& leftEmpty = {});

} // namespace zuv::intake
