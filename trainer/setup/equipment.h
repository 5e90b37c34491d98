// The gym equipment of the setup: table "29" holds one row per piece with
// the user's answer in Can (1 yes, 2 no, anything else not answered), and
// every exercise of "15" that needs a piece answered "no" is switched off.
#pragma once

#include "platform/basic/variant.h"

namespace zuv::db {
class Database;
}

namespace zuv::setup {

inline constexpr int kEquipmentYes = 1;
inline constexpr int kEquipmentNo = 2;

// A Tool1 or Tool2 text names the piece with that ID: equal texts once the
// leading blanks of both are removed; an empty text names nothing.
bool NamesEquipment(const basic::Variant& tool, const basic::Variant& id);

// Can := 0 for every exercise needing a piece answered "no". A "yes" never
// switches an exercise on again.
void SwitchOffExercisesWithMissingEquipment(db::Database& db);

} // namespace zuv::setup
