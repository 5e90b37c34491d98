// The launcher's profile form "Initial Data", the last screen of a new
// user's first start. Forward shows itself only while the entries are valid;
// the form stores whenever it closes, by Forward (the menu follows) or by
// Exit (stored under the name "Your Name", so the next start asks again).
#pragma once

#include "launcher/profile.h"
#include "platform/db/database.h"
#include "platform/ui/screen.h"

#include <optional>

namespace zuv::launcher {

class ProfileRegistName : public ui::Screen {
  Q_OBJECT

 public:
  ProfileRegistName();

  // Exit: stored under the no-profile name, then the launcher ends.
  void takeWayOut() override;

 protected:
  void onLoad() override;
  void onUnload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProfileEntries entries() const;
  void validateProfileEntries();
  void forward();
  void exitLauncher();

  std::optional<db::Database> database_;
};

}  // namespace zuv::launcher
