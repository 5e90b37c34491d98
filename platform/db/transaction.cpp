// Transactions as SQLite savepoints, which nest where BEGIN does not.
#include "platform/db/transaction.h"

#include "connection.h"

namespace zuv::db {

namespace {
const std::string kBegin = "SAVEPOINT zuv_transaction";
const std::string kCommit = "RELEASE zuv_transaction";
const std::string kUndo = "ROLLBACK TO zuv_transaction; RELEASE zuv_transaction";
} // namespace

Transaction::Transaction(Database& database) : database_(database)
{
    database_.connection_->execute(kBegin);
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    detail::Connection& connection = *database_.connection_;
    try {
        connection.execute(kUndo);
    } catch (...) {
        // The error that ended the work is the one worth reporting.
    }
    // Rows read inside the transaction may be gone, and so may tables made in it.
    connection.rowsUndone();
    connection.schemaChanged();
}

void Transaction::commit()
{
    database_.connection_->execute(kCommit);
    open_ = false;
}

} // namespace zuv::db
