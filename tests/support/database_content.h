// What a database file holds, as one text: every table's and query's
// definition and every row in stored order. Two files with the same content
// give the same text even where their bytes differ (a whole copy moves the
// file's change counters on), and a damaged file says so in its text.
#pragma once

#include <filesystem>
#include <string>

namespace zuv::test {

// "missing" for no file; the integrity check's verdict on a damaged one.
std::string DatabaseContent(const std::filesystem::path& file);

} // namespace zuv::test
