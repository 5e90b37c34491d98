// Savepoint.
#include "platform/db/savepoint.h"

namespace zuv::db {

Savepoint::Savepoint(Database& database) : database_(database)
{
    database_.execute("SAVEPOINT zuv_whole_or_nothing");
}

Savepoint::~Savepoint()
{
    if (!open_)
        return;
    try {
        database_.execute("ROLLBACK TO zuv_whole_or_nothing; RELEASE zuv_whole_or_nothing");
    } catch (...) {
        // The error that ended the writes is the one worth reporting.
    }
}

void Savepoint::release()
{
    database_.execute("RELEASE zuv_whole_or_nothing");
    open_ = false;
}

} // namespace zuv::db
