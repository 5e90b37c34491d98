// What SQLite itself says of a database file, for tests that must show a
// file stays sound through whatever the programs did to it.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::test {

// The result of SQLite's own integrity check of the file, read-only: "ok"
// for a sound file, otherwise the problems SQLite lists, one per line (or
// why the file could not be checked at all).
std::string IntegrityCheck(const std::filesystem::path& file);

} // namespace zuv::test
