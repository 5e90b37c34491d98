// The unit screen of a new user: length, weight and body-temperature units,
// stored into the settings row when the screen closes. Its only way out is
// Forward, which leads on to the profile form: a close from the window
// manager leaves it as it was.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <optional>

namespace zuv::launcher {

class frmMeasure : public ui::Screen {
  Q_OBJECT

 public:
  frmMeasure();

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void forward();

  std::optional<db::Database> database_;
};

}  // namespace zuv::launcher
