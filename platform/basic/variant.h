// Variant: the runtime's value of any type, as fields, boxes and the
// arithmetic of the suite hand it around. Empty is a value never assigned
// (0 or "" when used); Null is a missing value, and any arithmetic with Null
// gives Null. Arithmetic promotes types as the runtime did: Integer and Long
// widen on overflow, Single with Long goes to Double, Date plus days stays a
// Date, "/" never yields a whole-number type.
#pragma once

#include "dates.h"
#include "errors.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zuv::basic {

enum class VarType { Empty, Null, Integer, Long, Single, Double, Date, String, Boolean };

// How text is compared: Binary (exact) or Text (letter case ignored).
enum class CompareMode { Binary, Text };

class Variant {
public:
    Variant() = default; // Empty
    Variant(int16_t value) : value_(value) {}
    Variant(int32_t value) : value_(value) {}
    Variant(float value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(Date value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    Variant(bool value) : value_(value) {}

    static Variant null()
    {
        Variant v;
        v.value_ = NullTag{};
        return v;
    }
    static Variant empty() { return Variant(); }

    VarType type() const { return static_cast<VarType>(value_.index()); }
    bool isNull() const { return type() == VarType::Null; }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNumeric() const; // holds an Integer, Long, Single or Double
    bool isText() const { return type() == VarType::String; }
    // Null or Empty: a field or a cell with nothing stored in it.
    bool isNullOrEmpty() const { return isNull() || isEmpty(); }

    // Conversions. Null throws InvalidUseOfNullError; a text that is not a
    // number (or a date) throws TypeMismatchError. Empty is 0 / "".
    double toDouble() const;
    bool toBool() const;       // any non-zero number is True; "True"/"False" texts
    Date toDate() const;       // a number is a serial; a text is read by ParseDateText
    int16_t toInteger() const; // CInt of the value
    int32_t toLong() const;    // CLng of the value

    // The runtime's default text of the value: numbers in the shortest form
    // (".45", "2", Singles to 7 significant digits), dates in the short-date
    // form, "True"/"False", Empty and Null as "".
    std::string toString() const;

    // The number a stored value reads as where a screen or a rule takes it
    // as a count or an amount: a text is read like Val (the number it starts
    // with), Empty, Null and a value with no number read 0.
    double numberOrZero() const;

    // A stored value where no value must stay apart from 0: nothing for Null
    // and Empty, otherwise the conversion (which throws as it does above).
    std::optional<double> optionalNumber() const;
    std::optional<int16_t> optionalWhole() const; // CInt of the value
    std::optional<Date> optionalDate() const;

    // Direct access to a held value of the given type (no conversion).
    const std::string* stringIf() const { return std::get_if<std::string>(&value_); }

    // Same type and same value (Null equals Null here: this is identity of
    // values, used by tests and change tracking, not the runtime's "=").
    friend bool operator==(const Variant& a, const Variant& b) = default;

private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, Date, std::string, bool> value_;
};

// Arithmetic with the runtime's promotion and Null propagation.
Variant operator+(const Variant& a, const Variant& b); // two texts concatenate
Variant operator-(const Variant& a, const Variant& b);
Variant operator*(const Variant& a, const Variant& b);
Variant operator/(const Variant& a, const Variant& b); // DivisionByZeroError on 0
Variant operator-(const Variant& a);
Variant IntDiv(const Variant& a, const Variant& b); // the "\" operator
Variant Mod(const Variant& a, const Variant& b);
Variant Concat(const Variant& a, const Variant& b); // the "&" operator: Null counts as ""

// Compares two values the way a comparison operator of the runtime does:
// numbers (and dates) by value, texts as texts (case ignored in Text mode), a
// number with a numeric text by value. Returns nothing when either side is
// Null; throws TypeMismatchError for a number against a non-numeric text.
std::optional<int> Compare(const Variant& a, const Variant& b, CompareMode mode = CompareMode::Binary);

// Writes the type and value, e.g. Integer(2) or String("Squat"), for test
// messages and diagnostics.
std::ostream& operator<<(std::ostream& out, const Variant& value);

// Reads a whole text as a number as the runtime's conversions do ("  12.5 ",
// "-3", "1E3"); nothing when the text is not entirely a number.
// A number beyond any double ("1e999") throws OverflowError, as the
// runtime's conversions do.
std::optional<double> ParseNumber(std::string_view text);

// As ParseNumber, but a number beyond any double is none either: a reader
// of stored or typed texts refuses it as the text it is, naming where it
// lies, where a conversion would end in a bare "Overflow".
std::optional<double> ParseFiniteNumber(std::string_view text);

} // namespace zuv::basic

#include "conversions.h"
