// The statistics program's splash window. It shows for a moment, then
// closes itself and opens the main window.
#pragma once

#include "platform/ui/screen.h"
#include "platform/ui/screen_timer.h"

namespace zuv::charts {

class frmStatsAbout : public ui::Screen {
  Q_OBJECT

 public:
  static constexpr int kShowMs = 1500;

  frmStatsAbout();

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void openMainWindow();

  ui::ScreenTimer* timer1_;
};

}  // namespace zuv::charts
