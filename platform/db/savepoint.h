// A group of writes to one database that lands whole or not at all: every
// write between the savepoint and release() is undone when the savepoint
// ends without release (an error on the way, or the program stopping in the
// middle, when SQLite's journal undoes them at the next open).
#pragma once

#include "platform/db/database.h"

namespace zuv::db {

class Savepoint {
public:
    explicit Savepoint(Database& database);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Keeps the writes.
    void release();

private:
    Database& database_;
    bool open_ = true;
};

} // namespace zuv::db
