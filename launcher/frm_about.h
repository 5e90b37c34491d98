// The about box: the launcher's title and the system-information button.
// This system has no system-information tool to start, so the button says
// that the system information cannot be used at present.
#pragma once

#include "platform/ui/screen.h"

namespace zuv::launcher {

class frmAbout : public ui::Screen {
  Q_OBJECT

 public:
  frmAbout();

  // OK: back to the menu.
  void takeWayOut() override;

 protected:
  void onLoad() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void startSysInfo();
};

}  // namespace zuv::launcher
