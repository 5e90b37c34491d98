// The statistics program's main window: a frame for the chart windows, shown
// maximised, with the menu bar "End(&X)" (start the launcher, end at once)
// and "Graph" (one item per chart window). At load it opens the
// weight-and-waist chart. Closed by the user, it keeps its position in the
// settings store, unless it is minimised; ending through "End(&X)" keeps
// nothing.
#pragma once

#include "platform/system/settings_store.h"
#include "platform/ui/frame_screen.h"

class QMdiSubWindow;

namespace zuv::charts {

inline const QString kMainTitle = QStringLiteral("Statistics for ZUV");

class frmStatsMain : public ui::FrameScreen {
  Q_OBJECT

 public:
  explicit frmStatsMain(sys::SettingsStore& settings);

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void openChart(const QString& window);
  void placeAfterTheOthers(QMdiSubWindow* window);
  void savePosition();

  sys::SettingsStore& settings_;
};

}  // namespace zuv::charts
