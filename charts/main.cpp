// The statistics program: charts of the body, nutrition and muscle history
// that the daily cycle stored in the working copy "123.mdb" of the current
// folder, the installation folder. The launcher starts it without arguments.
#include "charts/charts_program.h"
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
  zuv::ui::Application app(argc, argv);
  zuv::ui::setUpProgram("charts", "Statistics for ZUV");

  zuv::ui::RealServices real;
  zuv::sys::SettingsStore settings(QStringLiteral("Statistics"));
  zuv::charts::ChartsProgram program(real.services(), settings);
  program.start();
  return app.exec();
}
