// The whole content of a table as text, row by row, for tests that compare
// what two runs left behind.
#pragma once

#include "platform/db/database.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuv::test {

// Every row of a table or stored query in stored order, each written as
// "field=value;" for all its fields ("Null" for no value).
std::vector<std::string> TableRows(db::Database& database, std::string_view table);

} // namespace zuv::test
