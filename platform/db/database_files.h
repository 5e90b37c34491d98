// The names of the suite's two database files, which share one folder: the
// persistent database, and the day's working copy that each START makes
// from it anew. Every program names them from here.
#pragma once

#include <string_view>

namespace zuv::db {

inline constexpr std::string_view kPersistentFile = "temp.mdb";
inline constexpr std::string_view kWorkingCopyFile = "123.mdb";

} // namespace zuv::db
