// The settings tools' frame.
#include "tools/common/settings_tool.h"

#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "platform/ui/application.h"
#include "platform/ui/fonts.h"
#include "platform/ui/program_look.h"
#include "platform/ui/services.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/working_copy.h"
#include "trainer/setup/setup_screens.h"

#include <QApplication>
#include <QTimer>

namespace zuv::tools {

namespace {

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

SettingsTool::SettingsTool(ui::Services services, ToolDefinition definition, std::filesystem::path installationFolder)
    : definition_(std::move(definition)), folder_(std::move(installationFolder)),
      lock_(definition_.name.program, folder_), host_(services)
{
    setup::DefineAloneSettingsScreens(host_, database());
    if (definition_.defineScreens)
        definition_.defineScreens(host_, database());
    // The program ends with its last window. A window that goes on to the
    // next one closes before the next one opens, so the count is taken once
    // the closing is over.
    QObject::connect(&host_, &ui::ScreenHost::screenUnloaded, &host_,
                     [this] { QTimer::singleShot(0, &host_, [this] { endWithoutWindows(); }); });
}

std::filesystem::path SettingsTool::database() const
{
    return folder_ / trainer::kMasterDatabase;
}

bool SettingsTool::open()
{
    if (!mayOpen())
        return false;
    std::string failure;
    try {
        host_.load(definition_.startScreen);
    } catch (const std::exception& e) {
        failure = db::causeFirst(e, "temp.mdb") + definition_.displayName().toStdString() +
                  " cannot show its window.\n\n" + e.what();
    }
    checkedDatabase_.reset();
    if (!failure.empty())
        return refuse(QString::fromStdString(failure), ui::BoxIcon::Critical, 1);
    return true;
}

bool SettingsTool::mayOpen()
{
    try {
        switch (lock_.take()) {
        case sys::SettingsToolLock::Outcome::SecondCopy:
            return refuse(QStringLiteral("%1 is already open.").arg(definition_.displayName()),
                          ui::BoxIcon::Exclamation);
        case sys::SettingsToolLock::Outcome::DayRunning:
            return refuse(QStringLiteral("ZUV is running. A change made here now would be undone when ZUV ends "
                                         "its day, so %1 does not open. Please finish the day in ZUV (or close "
                                         "it), then start %1 again.")
                              .arg(definition_.displayName()),
                          ui::BoxIcon::Exclamation);
        case sys::SettingsToolLock::Outcome::Open:
            break;
        }
    } catch (const std::exception& e) {
        // Without its lock a day could start and undo the tool's changes.
        return refuse(QStringLiteral("%1 cannot make sure that ZUV is not running a day, so it does not open.\n\n%2")
                          .arg(definition_.displayName(), QString::fromUtf8(e.what())),
                      ui::BoxIcon::Critical, 1);
    }
    // The day's end writes temp.mdb back whole and never through a link,
    // so no tool takes anything but the file itself for it either.
    if (const std::string inTheWay = trainer::NotAFileCause(folder_, trainer::kMasterDatabase); !inTheWay.empty())
        return refuse(
            QString::fromStdString(inTheWay) +
                QStringLiteral("\n\n%1 cannot use temp.mdb, so it does not open.").arg(definition_.displayName()),
            ui::BoxIcon::Critical, 1);
    if (!definition_.needsFinishedSetup)
        return true;
    try {
        // Kept open until the first window has read its settings: opened
        // again meanwhile, the file is the same connection, and its layout
        // is not read a second time.
        checkedDatabase_ = db::Database::open(database());
        if (!trainer::IsSetupFinished(*checkedDatabase_))
            return refuse(QStringLiteral("You have not finished initial setting yet."), ui::BoxIcon::None);
    } catch (const std::exception& e) {
        return refuse(QString::fromStdString(db::causeFirst(e, "temp.mdb")) +
                          QStringLiteral("%1 cannot read its settings from temp.mdb, so it does not open.\n\n%2")
                              .arg(definition_.displayName(), QString::fromUtf8(e.what())),
                      ui::BoxIcon::Critical, 1);
    }
    return true;
}

bool SettingsTool::refuse(const QString& message, ui::BoxIcon icon, int exitCode)
{
    host_.services().messages.inform(message, {}, icon);
    host_.services().end.end(exitCode);
    return false;
}

void SettingsTool::endWithoutWindows()
{
    if (host_.loadedScreens().isEmpty())
        host_.services().end.end(0);
}

void SetUpToolApplication(const ToolDefinition& definition)
{
    ui::setUpProgram(Text(definition.name.program), definition.displayName());
    // The tool ends itself when its last window has gone (see above): the
    // moment between two windows is no end.
    QApplication::setQuitOnLastWindowClosed(false);
}

int RunSettingsTool(int argc, char** argv, const ToolDefinition& definition)
{
    ui::Application app(argc, argv);
    SetUpToolApplication(definition);
    const ui::FontListing fonts;
    // No window of a settings tool plays a sound.
    ui::SilentServices real;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    SettingsTool tool(real.services(), definition, folder);
    if (!tool.open())
        return 1;
    return QApplication::exec();
}

} // namespace zuv::tools
