// The re-print tool: shows, prints and sends to the handheld again the
// sheets of the last direction the main program committed. It works on the
// databases of its current folder, the installation folder.
#include "lastsheets/reprint_program.h"
#include "platform/ui/application.h"
#include "platform/ui/services.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char* argv[])
{
    // Under way while the toolkit connects to the display.
    auto copy = zuv::lastsheets::StartLastDayCopy(std::filesystem::current_path());
    zuv::ui::Application app(argc, argv);
    zuv::lastsheets::SetUpReprintApplication();

    zuv::ui::RealServices services;
    zuv::lastsheets::ReprintProgram program(services.services(), std::move(copy));
    program.start();
    return QApplication::exec();
}
