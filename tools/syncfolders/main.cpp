// The handheld folders tool, on temp.mdb of its current folder. It ends
// when the choosing is over.
#include "platform/ui/application.h"
#include "platform/ui/fonts.h"
#include "platform/ui/services.h"
#include "tools/syncfolders/syncfolders.h"

int main(int argc, char** argv)
{
    zuv::ui::Application app(argc, argv);
    zuv::tools::SetUpToolApplication(zuv::tools::kSyncFolders);
    const zuv::ui::FontListing fonts;
    // No window of a settings tool plays a sound.
    zuv::ui::SilentServices real;
    std::error_code ec;
    zuv::tools::SettingsTool tool(real.services(), zuv::tools::kSyncFolders, std::filesystem::current_path(ec));
    if (!tool.mayOpen())
        return 1;
    zuv::tools::ChooseHandheldFolders(tool);
    return 0;
}
