// The handheld folders tool; see syncfolders.h.
#include "tools/syncfolders/syncfolders.h"

#include "trainer/sheets/win_seek.h"

namespace zuv::tools {

void ChooseHandheldFolders(SettingsTool& tool)
{
    ui::MessageBoxes& messages = tool.host().services().messages;
    sheets::WinSeekSolo backup(tool.database(), messages);
    if (backup.exec() != QDialog::Accepted)
        return;
    sheets::WinSeek2Solo install(tool.database(), messages);
    install.exec();
}

} // namespace zuv::tools
