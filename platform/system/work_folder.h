// The private per-user work folder: where the programs put files that are
// only passed between programs of the suite (the handheld files, the lock
// files of running programs). It is the one place that decides where that
// folder is, and it keeps the folder readable by its owner only.
#pragma once

#include <filesystem>

namespace zuv::sys {

// The work folder is ZUV_WORK_DIR where it is set, so tests and several
// installations can keep apart; else $XDG_RUNTIME_DIR/zuv, else the user's
// cache folder/zuv/work.
//
// Makes the work folder when it is missing, sets its mode to 0700 and
// answers its real path, with no link on the way to it. A link in the
// folder's own place is taken where the user made it and it leads to a
// folder of the user's. Throws std::runtime_error when the folder cannot be
// made or made private, is not a folder, or is a link of another user's or
// to another user's folder (a planted link could redirect our files); the
// message says the cause first, then the variable that moves the folder.
std::filesystem::path ensureWorkFolder();

}  // namespace zuv::sys
