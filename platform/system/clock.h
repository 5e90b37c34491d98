// The programs' clock. Everything that asks for "today" asks here, so a test
// can fix the date and see the day-dependent routes it wants.
#pragma once

#include "platform/basic/dates.h"

#include <QDate>
#include <QDateTime>

namespace zuv::sys {

// Today's date: the computer's local date, or the date a FixedToday set.
basic::Date today();

// The current local date and time; its date part follows a fixed today, the
// time of day stays the computer's.
QDateTime now();

// Between the suite's day serials and Qt's dates, for screens and tests.
basic::Date fromQDate(QDate date);
QDate toQDate(basic::Date date);

// Fixes "today" for as long as it lives; nests (the inner one wins, the outer
// one is back when it ends).
class FixedToday {
 public:
  explicit FixedToday(basic::Date date);
  explicit FixedToday(QDate date) : FixedToday(fromQDate(date)) {}
  ~FixedToday();
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

 private:
  QDate previous_;
};

}  // namespace zuv::sys
