// The launcher's start form: decides at every start whether the user is new.
// A new user (no profile yet) reads the safety disclaimer and agrees to it
// before the unit screen; anyone else goes straight to the menu.
#pragma once

#include "platform/ui/screen.h"

namespace zuv::launcher {

class frmAgreement : public ui::Screen {
  Q_OBJECT

 public:
  frmAgreement();

  // Exit: the launcher ends at once. Nothing has been stored, so the next
  // start shows the disclaimer again.
  void takeWayOut() override;

 protected:
  void onLoad() override;

 private:
  void agree();
};

}  // namespace zuv::launcher
