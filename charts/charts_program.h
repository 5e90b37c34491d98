// The statistics program as a whole: its windows defined on a screen host,
// the start (splash, then the main window with the weight-and-waist chart)
// and the second-copy test, which comes only after the main window is up.
// The program and its tests run it the same way.
#pragma once

#include "platform/system/settings_store.h"
#include "platform/system/single_instance.h"
#include "platform/ui/screen_host.h"

#include <memory>

namespace zuv::charts {

inline const QString kSecondCopyMessage =
    QStringLiteral("\u65e2\u306b\u958b\u304b\u308c\u3066\u3044\u307e\u3059\u3002");

void defineChartsScreens(ui::ScreenHost& host, sys::SettingsStore& settings);

class ChartsProgram : public QObject {
  Q_OBJECT

 public:
  ChartsProgram(ui::Services services, sys::SettingsStore& settings);

  // Shows the splash window; the rest follows on the event loop.
  void start();
  ui::ScreenHost& host() { return host_; }

 private:
  void refuseSecondCopy();

  ui::ScreenHost host_;
  std::unique_ptr<sys::SingleInstance> instance_;
};

}  // namespace zuv::charts
