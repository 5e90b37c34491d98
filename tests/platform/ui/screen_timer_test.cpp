// Timers keep ticking behind a modal box without re-entering their handler.
#include "platform/ui/screen_timer.h"
#include "tests/support/event_wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

using zuv::ui::ScreenTimer;

TEST(ScreenTimer, KeepsTickingBehindAModalBoxWithoutReentry) {
  int scrolled = 0;
  int scrolledWhileModal = 0;
  int depth = 0;
  int deepest = 0;
  int asked = 0;
  bool modalOpen = false;
  QDialog* openBox = nullptr;

  // The line closes the box itself once it has scrolled behind it for a while.
  ScreenTimer line(5, [&] {
    ++scrolled;
    if (modalOpen && ++scrolledWhileModal == 5) openBox->accept();
  });
  ScreenTimer asking(5, [&] {
    ++asked;
    deepest = std::max(deepest, ++depth);
    if (asked == 1) {
      QDialog box;
      openBox = &box;
      modalOpen = true;
      box.exec();
      modalOpen = false;
    }
    --depth;
  });
  line.setEnabled(true);
  asking.setEnabled(true);

  zuv::test::WaitUntil([&] { return asked >= 3; });

  EXPECT_EQ(scrolledWhileModal, 5);
  EXPECT_EQ(deepest, 1);
  EXPECT_GE(asked, 3);  // ticking on after the box closed

  line.setEnabled(false);
  const int stopped = scrolled;
  line.setEnabled(true);
  line.setInterval(0);  // an interval of 0 never ticks
  zuv::test::WaitPastTimersDueWithin(50);
  EXPECT_EQ(scrolled, stopped);
}
