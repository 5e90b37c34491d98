// How a test's failure shows a QString: as its text, escaped as a
// std::string is, instead of a list of its first 32 UTF-16 code units.
// Every test source takes this header first (tests/CMakeLists.txt), so
// every test prints a QString the same way; a source built without Qt has
// no QString to print.
#pragma once

#if __has_include(<QString>)

#include <gtest/gtest-printers.h>

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << ::testing::PrintToString(text.toStdString());
}

#endif
