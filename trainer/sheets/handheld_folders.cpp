// The handheld folders' rules; see handheld_folders.h.
#include "trainer/sheets/handheld_folders.h"

#include "trainer/frame/settings_rows.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace zuv::sheets {

namespace fs = std::filesystem;

bool IsBackupFolderPath(std::string_view path)
{
    constexpr std::array<std::string_view, 4> kNames = {"Backup", "backup", "BackUp", "BACKUP"};
    // Shorter paths cannot end in any of the names, and the check keeps the substr below from
    // starting before the path's start.
    if (path.size() < 6)
        return false;
    // Only the last six characters count, so "/data/MyBackup" also passes.
    const std::string_view last = path.substr(path.size() - 6);
    for (std::string_view name : kNames) {
        if (last == name)
            return true;
    }
    return false;
}

bool IsInstallFolder(const fs::path& folder)
{
    std::error_code ec;
    // Write access lets the export create its files there, and search access (X_OK) lets it reach
    // them by path.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path ChooserStartFolder(std::string_view stored)
{
    if (trainer::IsFolderSet(stored))
        return fs::path(stored);
    std::error_code ec;
    if (const char* home = std::getenv("HOME"); home != nullptr && fs::is_directory(home, ec))
        return fs::path(home);
    // On an error this gives an empty path, since the error-code overload returns no path then.
    return fs::current_path(ec);
}

} // namespace zuv::sheets
