// A savepoint keeps a group of writes whole: released, every write stays;
// left without release (an error on the way), none does.
#include "platform/db/database.h"
#include "platform/db/savepoint.h"
#include "scratch_database.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zuv::db {
namespace {

void writeBoth(Database& database, bool failBetween)
{
    Recordset rs = database.openRecordset("t");
    rs.moveFirst();
    rs.edit();
    rs.setField("v", 10);
    rs.update();
    if (failBetween)
        throw std::runtime_error("stopped between the two rows");
    rs.moveNext();
    rs.edit();
    rs.setField("v", 20);
    rs.update();
}

TEST(SavepointTest, ReleasedWritesStayAndAnInterruptedGroupLeavesNone)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "interrupted" : "released");
        test::ScratchDatabase scratch("CREATE TABLE \"t\" (\"v\" LONG); INSERT INTO \"t\" VALUES (1), (2);");
        Database database = Database::open(scratch.file());
        try {
            Savepoint whole(database);
            writeBoth(database, fail);
            whole.release();
        } catch (const std::runtime_error&) {}
        EXPECT_EQ(scratch.value("SELECT group_concat(v) FROM t"), fail ? "1,2" : "10,20");
    }
}

} // namespace
} // namespace zuv::db
