// The launcher: the suite's entry program. It starts with the disclaimer for
// a new user, or with the menu of programs for a known one; it works on the
// databases of its current folder, the installation folder.
#include "launcher/launcher_screens.h"
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
  zuv::ui::Application app(argc, argv);
  zuv::ui::setUpProgram("launcher", "ZUV GYM");

  zuv::ui::RealServices real;
  zuv::ui::ScreenHost host(real.services());
  zuv::launcher::defineLauncherScreens(host);
  zuv::launcher::startLauncher(host);
  return app.exec();
}
