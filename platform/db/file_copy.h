// Whole copy of a database (the day's working copy and its commit). The
// copy goes into the target through SQLite's online backup, as one
// transaction on the target: a crash at any point leaves the old content or
// the new one, a journal left beside the target by a writer that died is
// rolled back first, and other programs that have the target open read the
// new content from the same file.
#pragma once

#include <filesystem>

namespace zuv::db {

// The journal SQLite keeps beside a database while it writes it:
// "temp.mdb-journal" beside "temp.mdb".
std::filesystem::path journalOf(const std::filesystem::path& database);

// Checks the source (quick_check) and copies it over the target, whatever
// state the target is in: a damaged target is written over like any other.
// The source is a file of its own, and the target and the journals of both
// files are files of their own, or missing: a folder, a link of any kind or
// anything else in their place is refused and left as it is (see
// whatStandsInsteadOfAFile), so nothing outside their folders is read or
// written.
// Throws DbError, with its cause, when the source is damaged or the copy
// cannot be made; the target then keeps its old content.
void copyDatabaseFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zuv::db
