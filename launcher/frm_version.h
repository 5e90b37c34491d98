// The version screen: each program of the suite with the version read from
// its program file in the installation folder (0.0.0 when the file is
// missing or carries no version).
#pragma once

#include "platform/ui/screen.h"

namespace zuv::launcher {

class frmVersion : public ui::Screen {
  Q_OBJECT

 public:
  frmVersion();

  // "close": back to the menu.
  void takeWayOut() override;

 protected:
  void onLoad() override;
};

}  // namespace zuv::launcher
