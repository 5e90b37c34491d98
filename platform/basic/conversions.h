// The runtime's conversion functions, with its rounding and range rules:
// CInt/CLng round half to even and refuse what does not fit, Int floors,
// Fix truncates, Val reads the number a text starts with, Str writes a
// number with a sign place and no leading zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::basic {

class Variant;

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

int16_t CInt(double value);         // throws OverflowError outside -32768..32767
int16_t CInt(const Variant& value); // also TypeMismatchError, InvalidUseOfNullError
int32_t CLng(double value);         // throws OverflowError outside the 32-bit range
int32_t CLng(const Variant& value);
float CSng(double value); // nearest float; OverflowError beyond float range
float CSng(const Variant& value);
double CDbl(const Variant& value);

double Int(double value); // floor: Int(-2.5) is -3
double Fix(double value); // towards zero: Fix(-2.5) is -2

// The number at the start of a text: blanks, tabs and line feeds are skipped
// anywhere ("1 0" is 10), reading stops at the first character that cannot
// continue the number ("72." is 72, "12.5.3" is 12.5), a text starting
// with none is 0 ("" and "abc" are 0). Accepts a sign and an exponent (E or D).
double Val(std::string_view text);
// Val where a number too large for any arithmetic (a box filled with digits)
// must read 0 rather than stop a screen at a keystroke.
double ValOrZero(std::string_view text);

// Str: a leading blank in place of the sign for 0 and above, no 0 before the
// point: Str(0.5) is " .5", Str(-62.5) is "-62.5", Str(1e18) is " 1E+18".
// Doubles keep 15 significant digits, Singles 7.
std::string Str(double value);
std::string Str(float value);
std::string Str(int value);

// The number text the settings screens write into boxes and captions: the
// shortest form with at most 15 significant digits (7 for a Single), no
// trailing zeros, no 0 before the point below 1: 0.45 is ".45", 2 is "2",
// -0.5 is "-.5".
std::string ShortestNumberText(double value);
std::string ShortestNumberText(float value);
std::string ShortestNumberText(int value);

} // namespace zuv::basic
