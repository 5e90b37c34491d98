// The re-print tool; see reprint_program.h.
#include "lastsheets/reprint_program.h"

#include "platform/ui/png_icons.h"
#include "platform/ui/program_look.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/sheets/sheet_screens.h"

#include <QApplication>

namespace zuv::lastsheets {

ReprintProgram::ReprintProgram(ui::Services services, std::filesystem::path installationFolder)
    : ReprintProgram(services, StartLastDayCopy(installationFolder), installationFolder)
{}

ReprintProgram::ReprintProgram(ui::Services services, std::future<std::unique_ptr<LastDayCopy>> copy,
                               std::filesystem::path installationFolder)
    : run_(std::move(installationFolder)), pendingCopy_(std::move(copy)), host_(services)
{
    run_.sheetSeat = trainer::SheetSeat::Reprint;
    trainer::ScreenRegistry registry;
    registry.setFrameKind(trainer::FrameKind::Reprint);
    sheets::RegisterSheetScreens(registry);
    registry.defineIn(host_, run_);
}

ReprintProgram::~ReprintProgram() = default;

void ReprintProgram::start()
{
    ui::Services& services = host_.services();
    try {
        copy_ = pendingCopy_.get();
        run_.gDatabaseName = copy_->path().string();
        host_.load(sheets::WorkoutSheetScreen(run_));
    } catch (const NoDirectionYet& e) {
        services.messages.inform(QString::fromUtf8(e.what()));
        services.end.end();
    } catch (const std::exception& e) {
        // A temp.mdb that is missing or damaged, or a copy that cannot be
        // made: the tool could not do its work.
        services.messages.inform(QString::fromUtf8(e.what()));
        services.end.end(1);
    }
}

void SetUpReprintApplication()
{
    ui::setUpProgram(QStringLiteral("lastsheets"), QStringLiteral("ZUV"));
    // The toolbar's extension button and the sheet's child window would
    // otherwise load every image-format plugin before the first window.
    QApplication::setStyle(new ui::PngIconStyle);
    // Every way out ends the tool explicitly; a moment between two sheets
    // without a window is no end.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace zuv::lastsheets
