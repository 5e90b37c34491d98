// The main program: the daily cycle of direction and feedback. It starts at
// its start screen with the installation folder as its current folder.
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"
#include "platform/ui/services.h"
#include "trainer/app/program_screens.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/trainer_program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zuv::ui::Application app(argc, argv);
    zuv::ui::setUpProgram(QStringLiteral("trainer"), QStringLiteral("ZUV"));
    // Every way out of the program ends it explicitly; a moment without a
    // window (between the start screen and the main window) is no end.
    QApplication::setQuitOnLastWindowClosed(false);

    zuv::trainer::ScreenRegistry registry;
    zuv::trainer::RegisterProgramScreens(registry);

    zuv::ui::RealServices services;
    zuv::trainer::TrainerProgram program(services.services(), registry);
    program.start();
    return QApplication::exec();
}
