// Whole-file copy of a database (the day's working copy and its commit).
// The copy goes to a temporary file in the target's folder, is flushed to
// disk and then renamed over the target, so the target is either the old
// file or the complete new one, never a half-written file.
#pragma once

#include <filesystem>

namespace zuv::db {

// Throws DbError when the copy cannot be made; the target is then left as
// it was and no temporary file remains.
void copyDatabaseFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zuv::db
