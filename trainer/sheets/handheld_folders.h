// The rules of the two handheld folders: which folder the backup-folder
// chooser and the install-folder chooser accept, and where they open.
#pragma once

#include <filesystem>
#include <string_view>

namespace zuv::sheets {

// The HotSync backup folder is the one named "Backup": the path's last six
// characters read "Backup", "backup", "BackUp" or "BACKUP", exactly.
bool IsBackupFolderPath(std::string_view path);

// The install folder is where the export places its two files for the
// handheld software: any folder the user may write into.
bool IsInstallFolder(const std::filesystem::path& folder);

// Where a chooser opens: in the stored folder when it is set, otherwise in
// the user's home folder, otherwise in the current folder.
std::filesystem::path ChooserStartFolder(std::string_view stored);

} // namespace zuv::sheets
