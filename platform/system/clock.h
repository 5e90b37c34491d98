// The programs' clock. Everything that asks for "today" asks here, so a test
// can fix the date and see the day-dependent routes it wants.
#pragma once

#include <QDate>
#include <QDateTime>

namespace zuv::sys {

// Today's date: the computer's local date, or the date a FixedToday set.
QDate today();

// The current local date and time; its date part follows a fixed today, the
// time of day stays the computer's.
QDateTime now();

// Fixes "today" for as long as it lives; nests (the inner one wins, the outer
// one is back when it ends).
class FixedToday {
 public:
  explicit FixedToday(QDate date);
  ~FixedToday();
  FixedToday(const FixedToday&) = delete;
  FixedToday& operator=(const FixedToday&) = delete;

 private:
  QDate previous_;
};

}  // namespace zuv::sys
