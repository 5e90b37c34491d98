// A fixed today holds while its guard lives and nests.
#include "platform/system/clock.h"

#include <gtest/gtest.h>

TEST(Clock, TodayCanBeFixedAndReleased) {
  const QDate real = QDate::currentDate();
  {
    zuv::sys::FixedToday day(QDate(2026, 12, 1));
    EXPECT_EQ(zuv::sys::today(), QDate(2026, 12, 1));
    EXPECT_EQ(zuv::sys::now().date(), QDate(2026, 12, 1));
    {
      zuv::sys::FixedToday next(QDate(2026, 12, 2));
      EXPECT_EQ(zuv::sys::today(), QDate(2026, 12, 2));
    }
    EXPECT_EQ(zuv::sys::today(), QDate(2026, 12, 1));
  }
  EXPECT_GE(zuv::sys::today(), real);
}
