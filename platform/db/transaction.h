// Transaction: all-or-nothing work on one database file. Everything written
// through any handle of the file between its start and commit() is kept
// together, or, when the transaction ends without a commit (an error left
// the scope, or the program stopped in the middle: SQLite's journal undoes
// the writes at the next open), undone together.
//
// Transactions nest: one started inside another commits into the outer one
// and is undone alone when it ends without a commit.
#pragma once

#include "platform/db/database.h"

namespace zuv::db {

class Transaction {
public:
    // Starts the transaction on the file `database` is open on.
    explicit Transaction(Database& database);
    // Undoes every write since the start unless commit() was called.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Keeps what was written; throws DbError when the file refuses it.
    void commit();

private:
    Database& database_;
    bool open_ = true;
};

} // namespace zuv::db
