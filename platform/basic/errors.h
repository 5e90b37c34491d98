// Errors of the value rules. The original runtime stopped with a numbered
// error where a conversion could not be made; here each such failure is an
// exception the caller can catch and turn into its fixed message.
#pragma once

#include <stdexcept>
#include <string>

namespace zuv::basic {

// Base of every failure of the value rules.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A result does not fit the target type ("Overflow").
class OverflowError : public ValueError {
public:
    OverflowError() : ValueError("Overflow") {}
};

// A text or value cannot be read as the wanted type ("Type mismatch").
class TypeMismatchError : public ValueError {
public:
    TypeMismatchError() : ValueError("Type mismatch") {}
};

// Null was used where a value is needed ("Invalid use of Null").
class InvalidUseOfNullError : public ValueError {
public:
    InvalidUseOfNullError() : ValueError("Invalid use of Null") {}
};

class DivisionByZeroError : public ValueError {
public:
    DivisionByZeroError() : ValueError("Division by zero") {}
};

} // namespace zuv::basic
