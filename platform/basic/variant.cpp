// Variant conversions, arithmetic and comparison. Arithmetic works on a
// double and then fits the result into the type the operands' types call
// for, widening (Integer -> Long -> Double) where the result does not fit,
// as the runtime's variants did.
#include "variant.h"

#include "conversions.h"
#include "letter_case.h"
#include "number_form.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace zuv::basic {

namespace {

// Operand of arithmetic: its type rank and value.
struct Operand {
    VarType type;
    double value;
};

Operand operand(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
        return {VarType::Integer, 0};
    case VarType::Boolean:
        return {VarType::Integer, v.toDouble()};
    case VarType::String:
        return {VarType::Double, v.toDouble()};
    default:
        return {v.type(), v.toDouble()};
    }
}

// Integer below Long below Single; Double, Date and every other type share the top rank 3.
int rank(VarType t)
{
    switch (t) {
    case VarType::Integer:
        return 0;
    case VarType::Long:
        return 1;
    case VarType::Single:
        return 2;
    default:
        return 3;
    }
}

// The higher rank decides, and a Date there becomes Double: Integer with Long gives Long, Integer
// with Single gives Single, Date times Integer gives Double. On a tie the left type is taken, and
// Date against Double still yields Double.
VarType numericResultType(VarType a, VarType b)
{
    if ((a == VarType::Single && b == VarType::Long) || (a == VarType::Long && b == VarType::Single))
        return VarType::Double;
    return rank(a) >= rank(b) ? (a == VarType::Date ? VarType::Double : a) : (b == VarType::Date ? VarType::Double : b);
}

// Infinity or NaN, for example from 1e308 * 10, throws OverflowError before any type is chosen. An
// Integer result out of its range falls through to Long, and a Long one to Double, so Integer
// 32767 + 1 gives Long 32768. A Single beyond the float range becomes Double; a Date drops its
// fraction (45000.75 gives 45000) and throws outside its range.
Variant fit(double value, VarType type)
{
    if (std::isinf(value) || std::isnan(value))
        throw OverflowError();
    switch (type) {
    case VarType::Integer:
        if (value >= -32768.0 && value <= 32767.0)
            return Variant(static_cast<int16_t>(value));
        [[fallthrough]];
    case VarType::Long:
        if (value >= -2147483648.0 && value <= 2147483647.0)
            return Variant(static_cast<int32_t>(value));
        return Variant(value);
    case VarType::Single:
        if (std::fabs(value) <= static_cast<double>(FLT_MAX))
            return Variant(static_cast<float>(value));
        return Variant(value);
    case VarType::Date:
        if (value >= -657434.0 && value <= 2958465.0) // years 100..9999
            return Variant(Date{static_cast<int32_t>(std::trunc(value))});
        throw OverflowError();
    default:
        return Variant(value);
    }
}

// Compares bytes as unsigned values, so bytes above 127 sort after all ASCII; Text mode lowers
// only A to Z. With a shared prefix the shorter text is smaller: "ab" before "abc". Returns -1, 0
// or 1.
int compareText(std::string_view a, std::string_view b, CompareMode mode)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (mode == CompareMode::Text) {
            x = static_cast<unsigned char>(LowerAscii(static_cast<char>(x)));
            y = static_cast<unsigned char>(LowerAscii(static_cast<char>(y)));
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// Trims space, tab, LF and CR from both ends, then checks the shape before any conversion:
// optional sign, digits with an optional point, at least one digit in all, and an exponent that
// must have a digit. "  12.5 " gives 12.5; ".", "1E" and "12a" give nothing; "1e999" throws
// OverflowError.
std::optional<double> ParseNumber(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    // The cast to unsigned char keeps std::isdigit defined for bytes above 127.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        bool exponentDigits = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            exponentDigits = true;
        }
        if (!exponentDigits)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const double value = PointNumberValue(text);
    if (std::isinf(value))
        throw OverflowError();
    return value;
}

// Only OverflowError is turned into nothing; any other exception still passes out.
std::optional<double> ParseFiniteNumber(std::string_view text)
{
    try {
        return ParseNumber(text);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// Date, Boolean and String are not numeric here, even when they convert to a number.
bool Variant::isNumeric() const
{
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
        return true;
    default:
        return false;
    }
}

double Variant::numberOrZero() const
{
    if (isNullOrEmpty())
        return 0;
    if (const std::string* text = stringIf())
        return Val(*text);
    try {
        return toDouble();
    } catch (const ValueError&) {
        return 0;
    }
}

std::optional<double> Variant::optionalNumber() const
{
    if (isNullOrEmpty())
        return std::nullopt;
    return toDouble();
}

std::optional<int16_t> Variant::optionalWhole() const
{
    if (isNullOrEmpty())
        return std::nullopt;
    return toInteger();
}

std::optional<Date> Variant::optionalDate() const
{
    if (isNullOrEmpty())
        return std::nullopt;
    return toDate();
}

// True reads -1. A text must be entirely a number: otherwise it throws TypeMismatchError, and one
// beyond any double lets ParseNumber's OverflowError pass out.
double Variant::toDouble() const
{
    switch (type()) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        throw InvalidUseOfNullError();
    case VarType::Integer:
        return std::get<int16_t>(value_);
    case VarType::Long:
        return std::get<int32_t>(value_);
    case VarType::Single:
        return std::get<float>(value_);
    case VarType::Double:
        return std::get<double>(value_);
    case VarType::Date:
        return std::get<Date>(value_).serial;
    case VarType::Boolean:
        return std::get<bool>(value_) ? -1 : 0;
    case VarType::String:
        if (auto number = ParseNumber(std::get<std::string>(value_)))
            return *number;
        throw TypeMismatchError();
    }
    // Reached only if type() yields a value outside the VarType enumerators.
    return 0;
}

bool Variant::toBool() const
{
    if (type() == VarType::Boolean)
        return std::get<bool>(value_);
    if (const std::string* text = stringIf()) {
        std::string_view t = *text;
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        if (EqualsIgnoringCase(t, "True"))
            return true;
        if (EqualsIgnoringCase(t, "False"))
            return false;
    }
    return toDouble() != 0;
}

// A text is tried first as a date, then as a number taken for a serial. A number goes through fit,
// which drops the fraction and throws OverflowError outside the Date range; Empty becomes serial 0
// and True serial -1.
Date Variant::toDate() const
{
    switch (type()) {
    case VarType::Date:
        return std::get<Date>(value_);
    case VarType::Null:
        throw InvalidUseOfNullError();
    case VarType::String:
        if (auto date = ParseDateText(std::get<std::string>(value_)))
            return *date;
        if (auto number = ParseNumber(std::get<std::string>(value_)))
            return fit(*number, VarType::Date).toDate();
        throw TypeMismatchError();
    default:
        return fit(toDouble(), VarType::Date).toDate();
    }
}

int16_t Variant::toInteger() const
{
    return CInt(toDouble());
}
int32_t Variant::toLong() const
{
    return CLng(toDouble());
}

// Empty and Null both give "", so this text cannot tell them apart.
std::string Variant::toString() const
{
    switch (type()) {
    case VarType::Empty:
    case VarType::Null:
        return {};
    case VarType::Integer:
        return std::to_string(std::get<int16_t>(value_));
    case VarType::Long:
        return std::to_string(std::get<int32_t>(value_));
    case VarType::Single:
        return ShortestNumberText(std::get<float>(value_));
    case VarType::Double:
        return ShortestNumberText(std::get<double>(value_));
    case VarType::Date:
        return ShortDateText(std::get<Date>(value_));
    case VarType::Boolean:
        return std::get<bool>(value_) ? "True" : "False";
    case VarType::String:
        return std::get<std::string>(value_);
    }
    return {};
}

// Null is checked first, so Null + "a" is Null, unlike Concat. Text with text or Empty
// concatenates, and Empty + text gives the text. Any other mix is numeric, so "2" + 3 gives Double
// 5. A Date on either side keeps the sum a Date: Date 45000 + 1.5 gives Date 45001.
Variant operator+(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    if (a.isText() && (b.isText() || b.isEmpty()))
        return Variant(*a.stringIf() + b.toString());
    if (b.isText() && a.isEmpty())
        return b;
    const Operand x = operand(a), y = operand(b);
    if (x.type == VarType::Date || y.type == VarType::Date)
        return fit(x.value + y.value, VarType::Date);
    return fit(x.value + y.value, numericResultType(x.type, y.type));
}

// Two Dates give their day difference as a plain Double, with no fit. A Date with a number on
// either side gives a Date.
Variant operator-(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    const Operand x = operand(a), y = operand(b);
    if (x.type == VarType::Date && y.type == VarType::Date)
        return Variant(x.value - y.value);
    if (x.type == VarType::Date || y.type == VarType::Date)
        return fit(x.value - y.value, VarType::Date);
    return fit(x.value - y.value, numericResultType(x.type, y.type));
}

// A Date operand yields Double through numericResultType.
Variant operator*(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    const Operand x = operand(a), y = operand(b);
    return fit(x.value * y.value, numericResultType(x.type, y.type));
}

// The zero check runs on converted values, so an Empty or "0" divisor throws as well. The result
// is Single only when one side is Single and the other counts as Integer or Single, so Single /
// Long gives Double and Integer 7 / 2 gives Double 3.5.
Variant operator/(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    const Operand x = operand(a), y = operand(b);
    if (y.value == 0)
        throw DivisionByZeroError();
    const bool single = (x.type == VarType::Single || y.type == VarType::Single) &&
                        rank(x.type) <= rank(VarType::Single) && rank(y.type) <= rank(VarType::Single) &&
                        x.type != VarType::Long && y.type != VarType::Long;
    return fit(x.value / y.value, single ? VarType::Single : VarType::Double);
}

// Null returns itself and a Date turns into Double. Integer -32768 negated gives 32768, which fit
// widens to Long.
Variant operator-(const Variant& a)
{
    if (a.isNull())
        return a;
    const Operand x = operand(a);
    return fit(-x.value, x.type == VarType::Date ? VarType::Double : x.type);
}

namespace {

// Integer operators round both operands to whole numbers first.
std::pair<Operand, Operand> wholeOperands(const Variant& a, const Variant& b)
{
    // Both operands are rounded with CLng before the divisor is checked, so a divisor that CLng
    // turns into 0 throws too.
    Operand x = operand(a), y = operand(b);
    x.value = CLng(x.value);
    y.value = CLng(y.value);
    if (y.value == 0)
        throw DivisionByZeroError();
    return {x, y};
}

// Integer only when both operands count as Integer; any other mix, Double included, gives Long.
VarType wholeResultType(VarType a, VarType b)
{
    return a == VarType::Integer && b == VarType::Integer ? VarType::Integer : VarType::Long;
}

} // namespace

Variant IntDiv(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    auto [x, y] = wholeOperands(a, b);
    return fit(std::trunc(x.value / y.value), wholeResultType(x.type, y.type));
}

Variant Mod(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::null();
    auto [x, y] = wholeOperands(a, b);
    // fmod keeps the sign of the dividend: -7 Mod 3 gives -1.
    return fit(std::fmod(x.value, y.value), wholeResultType(x.type, y.type));
}

Variant Concat(const Variant& a, const Variant& b)
{
    // Null results only when both sides are Null; a single Null turns into "" through toString,
    // and numbers join as their text, so 1 & 2 gives "12".
    if (a.isNull() && b.isNull())
        return Variant::null();
    return Variant(a.toString() + b.toString());
}

std::ostream& operator<<(std::ostream& out, const Variant& value)
{
    // Indexed by the VarType value, so this order must match the enum and the order of the
    // variant's alternatives.
    static constexpr const char* names[] = {"Empty",  "Null", "Integer", "Long",   "Single",
                                            "Double", "Date", "String",  "Boolean"};
    out << names[static_cast<int>(value.type())];
    // Text is quoted; Null and Empty print their name alone, and other types print as, for
    // example, Double(2.5).
    if (value.isText())
        return out << "(\"" << value.toString() << "\")";
    if (!value.isNullOrEmpty())
        out << "(" << value.toString() << ")";
    return out;
}

std::optional<int> Compare(const Variant& a, const Variant& b, CompareMode mode)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    // An Empty against a text compares as "", so Empty equals "".
    if (a.isText() && b.isText())
        return compareText(*a.stringIf(), *b.stringIf(), mode);
    if (a.isEmpty() && b.isText())
        return compareText("", *b.stringIf(), mode);
    if (b.isEmpty() && a.isText())
        return compareText(*a.stringIf(), "", mode);
    double x, y;
    if (a.type() == VarType::Date && b.isText()) {
        x = a.toDouble();
        y = b.toDate().serial;
    } else if (b.type() == VarType::Date && a.isText()) {
        x = a.toDate().serial;
        y = b.toDouble();
    } else {
        x = a.toDouble();
        y = b.toDouble();
    }
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace zuv::basic
