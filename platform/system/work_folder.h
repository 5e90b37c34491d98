// The private per-user work folder: where the programs put files that are
// only passed between programs of the suite (the handheld files, the lock
// files of running programs). It is the one place that decides where that
// folder is, and it keeps the folder readable by its owner only.
#pragma once

#include <filesystem>

namespace zuv::sys {

// The work folder's path; ZUV_WORK_DIR overrides the default
// ($XDG_RUNTIME_DIR/zuv, else the user's cache folder/zuv/work), so tests and
// several installations can keep apart.
std::filesystem::path workFolderPath();

// Makes the work folder when it is missing and sets its mode to 0700.
// Throws std::runtime_error when it cannot be made, is not a folder, or is
// a symbolic link (a planted link could redirect our files).
std::filesystem::path ensureWorkFolder();

}  // namespace zuv::sys
