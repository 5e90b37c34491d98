// The cells of the direction log ("16") and the training history ("17"): a
// number, "/" and the set method, as in " 62.5/Straight", or "0" for an
// exercise that was not done. The booking writes these cells, the booking's
// plan lookup and the history charts read them.
//
// The number is a Single written with a blank in the sign place, a point
// whatever the locale, no 0 before the point, no trailing zeros and at most
// seven significant digits; readers take the number before the first "/".
#pragma once

#include <string>
#include <string_view>

namespace zuv::training {

// The cell of an exercise that was not done.
inline constexpr std::string_view kNotDoneCell = "0";

// " 62.5" for 62.5, " .5" for 0.5.
std::string cellNumberText(float value);

// "0" for a result of 0, otherwise " 62.5/Straight".
std::string historyCell(float result, std::string_view setMethod);

// A cell that holds a result: one with a "/" in it.
bool isResultCell(std::string_view cell);

// The number before the first "/" (the whole text when there is none),
// blanks skipped; 0 when there is no number or it is beyond any range.
double cellNumber(std::string_view cell);

// The marked day on which a Floorly exercise's way of load was changed:
// a capital "Y" anywhere in the cell.
bool isRestartMark(std::string_view cell);

} // namespace zuv::training
