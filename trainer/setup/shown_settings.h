// Stored settings as the controls of a settings screen show them. A value
// the control cannot show as it is would show as another setting (a number
// cut to its box, a flag of 5 as an empty tick box) and be stored back as
// that when the screen is left: such a value is refused instead, naming its
// row, table and field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::db {
class Recordset;
}

namespace zuv::setup {

// The text of a number box that takes digits and a point, `boxLength` of
// them at most: empty for nothing stored, otherwise the number's shortest
// text. A number below 0, with an exponent or longer than the box is
// refused (DbError naming it).
std::string StoredBoxText(const db::Recordset& row, std::string_view field, int boxLength);

// A tick box's flag: 1 ticked, 0 not; anything else is refused.
bool StoredTick(const db::Recordset& row, std::string_view field);

// An exercise's availability "Can" of "15": 0 off, 1 a candidate, 3
// possible but not chosen. Any other value would show, or count, as one of
// them and be stored back as it: it is refused.
int16_t StoredAvailability(const db::Recordset& row);
// How strongly an exercise loads the muscle part m1..m61 of "15": 0, 1 or
// 4 (a prime mover); anything else is refused.
int16_t StoredInvolvement(const db::Recordset& row, int part);

} // namespace zuv::setup
