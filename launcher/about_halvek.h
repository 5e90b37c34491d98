// The launcher's menu window, the hub of the suite: it clears the route word,
// offers the program buttons that fit the state of the day, sweeps and fills
// the two strength gauges, and starts the chosen program, after which the
// launcher ends. A program that cannot be started is reported and the menu
// stays, and so is an [Action] pressed while the main program runs a day:
// its route word is not written beside the day. Its menu bar holds END, the about box and the version screen only:
// the settings tools start from the desktop's program menu.
#pragma once

#include "platform/db/database.h"
#include "platform/system/single_instance.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_timer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace zuv::launcher {

struct DayButtons;

class StrengthGauge;

class AboutHalvek : public ui::Screen {
  Q_OBJECT

 public:
  AboutHalvek();
  ~AboutHalvek() override;

  // END: the launcher ends at once.
  void takeWayOut() override;

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void updateMenuButtons(const DayButtons& buttons);
  // The program button and its caption, on or off together.
  void setJumpEnabled(int index, bool enabled);
  void refuseSecondCopy();
  void startProgram(int index);
  // Why temp.mdb is not to be written now: the main program runs a day,
  // whose end would undo it, or whether one runs cannot be told. Nothing
  // when no day runs.
  std::optional<QString> runningDay();
  void sweepUp();
  void sweepDown();
  void showStrengthGauges();

  std::optional<db::Database> database_;
  // The outside nutrition program, read at each load; empty when none is named.
  std::filesystem::path nutritionProgram_;
  std::unique_ptr<sys::SingleInstance> instance_;
  StrengthGauge* bench_;
  StrengthGauge* squat_;
  ui::ScreenTimer* timer1_;
  ui::ScreenTimer* timer2_;
  ui::ScreenTimer* timer3_;
  int gaugeStep_ = 0;
};

}  // namespace zuv::launcher
