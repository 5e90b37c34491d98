// The statistics program.
#include "charts/charts_program.h"

#include "charts/chart_windows.h"
#include "charts/frm_stats_about.h"
#include "charts/frm_stats_main.h"

namespace zuv::charts {

// Every screen is registered under the name that load, isLoaded and the main window's menu use.
// The splash opens as its own window, and every chart opens inside the frame. The frame's factory
// captures settings by reference, so the settings store must outlive the host.
void defineChartsScreens(ui::ScreenHost& host, sys::SettingsStore& settings) {
  using ui::Placement;
  host.define<frmStatsAbout>("frmStatsAbout", Placement::OwnWindow);
  host.defineFrame("frmStatsMain", [&settings] { return std::make_unique<frmStatsMain>(settings); });
  host.define<frmStatsWEandWA>("frmStatsWEandWA", Placement::InFrame);
  host.define<frmStatsWEandCH>("frmStatsWEandCH", Placement::InFrame);
  host.define<frmStatsWEandFat>("frmStatsWEandFat", Placement::InFrame);
  host.define<frmStatsWEandBi>("frmStatsWEandBi", Placement::InFrame);
  host.define<frmStatsWEandThigh>("frmStatsWEandThigh", Placement::InFrame);
  host.define<frmStatsWAandCH>("frmStatsWAandCH", Placement::InFrame);
  host.define<frmStatsWAandFat>("frmStatsWAandFat", Placement::InFrame);
  host.define<frmStatsWAandBi>("frmStatsWAandBi", Placement::InFrame);
  host.define<frmStatsWAandThigh>("frmStatsWAandThigh", Placement::InFrame);
  host.define<frmStatsWEandCal>("frmStatsWEandCal", Placement::InFrame);
  host.define<frmStatsWAandCal>("frmStatsWAandCal", Placement::InFrame);
  host.define<frmStatsAsNUandHisNU>("frmStatsAsNUandHisNU", Placement::InFrame);
  host.define<frmStatsPCFHist>("frmStatsPCFHist", Placement::InFrame);
  host.define<frmStatsMuscle>("frmStatsMuscle", Placement::InFrame);
  host.define<frmStatsPain>("frmStatsPain", Placement::InFrame);
}

ChartsProgram::ChartsProgram(ui::Services services, sys::SettingsStore& settings) : host_(services) {
  defineChartsScreens(host_, settings);
  // This runs on every load of frmStatsMain, not only the first.
  connect(&host_, &ui::ScreenHost::screenLoaded, this, [this](const QString& name) {
    // After the main window's load, whose first chart draws on the event
    // loop before this runs.
    if (name == "frmStatsMain")
      QMetaObject::invokeMethod(
          this, [this] { refuseSecondCopy(); }, Qt::QueuedConnection);
  });
}

void ChartsProgram::start() { host_.load("frmStatsAbout"); }

void ChartsProgram::refuseSecondCopy() {
  try {
    // Kept in instance_ so it lives as long as the program; a local object would be destroyed on
    // return.
    instance_ = std::make_unique<sys::SingleInstance>("charts");
    if (!instance_->isSecondCopy()) return;
    // A second copy is told so and ends with the default code.
    host_.services().messages.inform(kSecondCopyMessage, {}, ui::BoxIcon::Exclamation);
    host_.services().end.end();
  } catch (const std::exception& e) {
    // The lock cannot be taken: stopped like the second copy, with the reason.
    host_.services().messages.inform(QString::fromStdString(e.what()), {}, ui::BoxIcon::Critical);
    // Ends with code 1, unlike the second copy, so a failure to take the lock can be told apart.
    host_.services().end.end(1);
  }
}

}  // namespace zuv::charts
