// The day's pain record, table "26": one row per direction day with the pain
// degree of each muscle group, dated with the day's row of "3". The
// muscular-pain screen appends it with the first degree chosen (or when it
// is left without one), writes each degree the moment it is chosen, and
// shows the day's degrees again when it opens again on the same day.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zuv::db {
class Recordset;
}

namespace zuv::intake {

// Makes the day's row (dated like the last row of "3") the last and current
// row of "26", appending it with 0 everywhere when missing.
void EnsurePainRow(db::Recordset& pain, db::Recordset& condition);

// The degree each group has in the day's row (dated like the last row of
// "3"), in the groups' order; 0 for every group while the day has no row.
std::array<int, 19> DayPainDegrees(db::Recordset& pain, db::Recordset& condition);

// Writes the degree into the field of the group with this pain-screen
// caption; a caption of no group writes nothing (the day's row still exists
// afterwards).
void StorePainDegree(db::Recordset& pain, db::Recordset& condition, std::string_view caption, int16_t degree);

} // namespace zuv::intake
