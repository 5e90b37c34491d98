// Screen definitions of the launcher.
#include "launcher/launcher_screens.h"

#include "launcher/about_halvek.h"
#include "launcher/frm_about.h"
#include "launcher/frm_agreement.h"
#include "launcher/frm_measure.h"
#include "launcher/frm_version.h"
#include "launcher/launcher_window.h"
#include "launcher/profile_regist_name.h"

namespace zuv::launcher {

// These names are what the load calls take: startLauncher loads "frmAgreement", frmMeasure loads
// "RegistName", and ProfileRegistName loads "AboutHalvek". Renaming one here needs its load call
// changed too.
void defineLauncherScreens(ui::ScreenHost& host) {
  using ui::Placement;
  host.define<frmAgreement>("frmAgreement", Placement::OwnWindow);
  host.define<frmMeasure>("frmMeasure", Placement::OwnWindow);
  host.define<ProfileRegistName>("RegistName", Placement::OwnWindow);
  host.define<AboutHalvek>("AboutHalvek", Placement::OwnWindow);
  host.define<frmVersion>("frmVersion", Placement::OwnWindow);
  host.define<frmAbout>("frmAbout", Placement::OwnWindow);
}

void startLauncher(ui::ScreenHost& host) {
  // A failure while loading the first window is reported through runGuarded and ends the launcher.
  runGuarded(host.services(), [&host] { host.load("frmAgreement"); });
}

}  // namespace zuv::launcher
