// The clock, with a date that tests can fix.
#include "platform/system/clock.h"

namespace zuv::sys {

namespace {
QDate& fixedDate() {
  static QDate date;
  return date;
}
}  // namespace

QDate today() {
  const QDate fixed = fixedDate();
  return fixed.isValid() ? fixed : QDate::currentDate();
}

QDateTime now() {
  const QDateTime current = QDateTime::currentDateTime();
  const QDate fixed = fixedDate();
  return fixed.isValid() ? QDateTime(fixed, current.time()) : current;
}

FixedToday::FixedToday(QDate date) : previous_(fixedDate()) { fixedDate() = date; }

FixedToday::~FixedToday() { fixedDate() = previous_; }

}  // namespace zuv::sys
