// A fixed today holds while its guard lives and nests; day serials and Qt
// dates agree.
#include "platform/system/clock.h"

#include <gtest/gtest.h>

using zuv::basic::DateSerial;

TEST(Clock, TodayCanBeFixedAndReleased) {
  // The real date is taken first; the final check uses GE because the day can roll over while the
  // test runs.
  const auto real = zuv::sys::fromQDate(QDate::currentDate());
  {
    zuv::sys::FixedToday day(DateSerial(2026, 12, 1));
    EXPECT_EQ(zuv::sys::today(), DateSerial(2026, 12, 1));
    EXPECT_EQ(zuv::sys::now().date(), QDate(2026, 12, 1));
    {
      zuv::sys::FixedToday next(QDate(2026, 12, 2));
      EXPECT_EQ(zuv::sys::today(), DateSerial(2026, 12, 2));
    }
    // Ending the inner guard restores the outer fixed day, not the real date.
    EXPECT_EQ(zuv::sys::today(), DateSerial(2026, 12, 1));
  }
  EXPECT_GE(zuv::sys::today(), real);
}

TEST(Clock, SerialsAndQtDatesAgree) {
  EXPECT_EQ(zuv::sys::fromQDate(QDate(1899, 12, 30)).serial, 0);
  EXPECT_EQ(zuv::sys::fromQDate(QDate(1969, 5, 16)), DateSerial(1969, 5, 16));
  EXPECT_EQ(zuv::sys::toQDate(DateSerial(2024, 2, 29)), QDate(2024, 2, 29));
  // Serial 0 is 1899-12-30, so serial -1 is the day before.
  EXPECT_EQ(zuv::sys::toQDate(zuv::basic::Date{-1}), QDate(1899, 12, 29));
}
