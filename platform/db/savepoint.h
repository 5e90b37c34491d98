// A unit of work on a database file: every write made while a Savepoint is
// open is undone unless commit() is reached, so a failure in the middle
// never leaves a table half written. Savepoints nest, so a unit of work can
// run inside another one.
#pragma once

#include "platform/db/database.h"

#include <string>

namespace zuv::db {

class Savepoint {
public:
    // `name` is the program's own fixed word, never outside input.
    Savepoint(Database& database, std::string name) : database_(database), name_(std::move(name))
    {
        database_.execute("SAVEPOINT " + name_);
    }
    ~Savepoint()
    {
        if (open_) {
            try {
                database_.execute("ROLLBACK TO " + name_ + "; RELEASE " + name_);
            } catch (...) {
                // The error that ends the unit of work is the one worth reporting.
            }
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void commit()
    {
        database_.execute("RELEASE " + name_);
        open_ = false;
    }

private:
    Database& database_;
    std::string name_;
    bool open_ = true;
};

} // namespace zuv::db
