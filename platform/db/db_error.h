// The one error of the database layer: opening, reading, writing, criteria
// and copies all fail with a DbError carrying a clear sentence.
#pragma once

#include <stdexcept>

namespace zuv::db {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zuv::db
