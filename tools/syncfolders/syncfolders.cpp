// The handheld folders tool; see syncfolders.h.
#include "tools/syncfolders/syncfolders.h"

#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "trainer/sheets/win_seek.h"

#include <stdexcept>

namespace zuv::tools {

void ChooseHandheldFolders(SettingsTool& tool)
{
    ui::MessageBoxes& messages = tool.host().services().messages;
    // A choice that could not be stored would be lost; say so before any.
    try {
        db::Database db = db::Database::open(tool.database());
        if (db.openRecordset("sokutei").recordCount() == 0)
            throw std::runtime_error("The settings table \"sokutei\" has no row.");
    } catch (const std::exception& e) {
        messages.inform(QString::fromStdString(db::causeFirst(e, "temp.mdb")) +
                            QStringLiteral("%1 cannot store the folders in temp.mdb, so it does not open.\n\n%2")
                                .arg(kSyncFolders.displayName(), QString::fromUtf8(e.what())),
                        {}, ui::BoxIcon::Critical);
        // Refused like every tool that cannot use temp.mdb: not a success.
        tool.host().services().end.end(1);
        return;
    }
    // Both open in the folder the tool was started from, whatever is stored.
    sheets::WinSeekSolo backup(tool.database(), tool.folder(), messages);
    if (backup.exec() != QDialog::Accepted)
        return;
    sheets::WinSeek2Solo install(tool.database(), tool.folder(), messages);
    install.exec();
}

} // namespace zuv::tools
