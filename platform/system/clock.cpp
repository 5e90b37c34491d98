// The clock, with a date that tests can fix.
#include "platform/system/clock.h"

namespace zuv::sys {

namespace {
// The fixed date is a function-local static, default-constructed as an invalid QDate; invalid
// means no date is fixed, and today() and now() fall back to the computer's date.
QDate& fixedDate() {
  static QDate date;
  return date;
}
// Day 0 of the serials.
const qint64 kSerialZero = QDate(1899, 12, 30).toJulianDay();
}  // namespace

// The serial is the Julian day count less that of 1899-12-30, so 1899-12-30 gives 0 and 1899-12-31
// gives 1.
basic::Date fromQDate(QDate date) { return basic::Date{static_cast<int32_t>(date.toJulianDay() - kSerialZero)}; }

QDate toQDate(basic::Date date) { return QDate::fromJulianDay(kSerialZero + date.serial); }

basic::Date today() {
  const QDate fixed = fixedDate();
  return fromQDate(fixed.isValid() ? fixed : QDate::currentDate());
}

QDateTime now() {
  const QDateTime current = QDateTime::currentDateTime();
  const QDate fixed = fixedDate();
  return fixed.isValid() ? QDateTime(fixed, current.time()) : current;
}

// previous_ takes whatever was fixed before (invalid when nothing was) and the destructor puts it
// back, so nested objects restore in reverse order of construction.
FixedToday::FixedToday(basic::Date date) : previous_(fixedDate()) { fixedDate() = toQDate(date); }

FixedToday::~FixedToday() { fixedDate() = previous_; }

}  // namespace zuv::sys
