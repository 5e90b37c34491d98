// What the booking and the history charts need of the cells of the
// direction log ("16") and the training history ("17") beyond their shared
// format (trainer/frame/direction_tables.h): which cells hold a result or
// mark a restart, and a cell's number that never stops a booking or a
// chart on a cell edited by hand.
#pragma once

#include "trainer/frame/direction_tables.h"

#include <string_view>

namespace zuv::training {

// A cell that holds a result: one with a "/" in it.
bool isResultCell(std::string_view cell);

// The number before the first "/" (the whole text when there is none),
// blanks skipped; 0 when there is no number or it is beyond any range.
double cellNumber(std::string_view cell);

// The marked day on which a Floorly exercise's way of load was changed:
// a capital "Y" anywhere in the cell.
bool isRestartMark(std::string_view cell);

} // namespace zuv::training
