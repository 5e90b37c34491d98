// Transactions: what a commit keeps, what an undo takes back (also from
// recordsets that read the rows meanwhile), and nesting.
#include "platform/db/transaction.h"
#include "scratch_database.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

// The second row's Squat is Null, which the checks below render as '-' through ifnull. The leading
// spaces in the values are kept as they are.
const char* const kDay = R"sql(
    CREATE TABLE "16" ("Date" TEXT, "Squat" TEXT);
    INSERT INTO "16" VALUES ('2026-03-01', ' 100/Straight'), ('2026-03-02', NULL);)sql";

// Changes the first row, adds a row and deletes the last old one.
void changeTheDay(Database& db)
{
    // The recordset opens on the first row, so that row's Squat becomes " 105/Drop". Then
    // 2026-03-03 is appended with Squat left Null, and moveFirst followed by moveNext lands on
    // 2026-03-02, which is deleted. After a commit the table reads "2026-03-01=
    // 105/Drop;2026-03-03=-".
    Recordset days = db.openRecordset("16");
    days.edit();
    days.setField("Squat", " 105/Drop");
    days.update();
    days.addNew();
    days.setField("Date", "2026-03-03");
    days.update();
    days.moveFirst();
    days.moveNext();
    days.deleteCurrent();
}

} // namespace

TEST(Transaction, ACommitKeepsEveryWrite)
{
    test::ScratchDatabase scratch{kDay};
    Database db = Database::open(scratch.file());
    {
        Transaction transaction(db);
        changeTheDay(db);
        transaction.commit();
    }
    EXPECT_EQ(scratch.value("SELECT group_concat(\"Date\" || '=' || ifnull(\"Squat\", '-'), ';') FROM \"16\""),
              "2026-03-01= 105/Drop;2026-03-03=-");
}

TEST(Transaction, LeavingWithoutACommitUndoesEveryWrite)
{
    test::ScratchDatabase scratch{kDay};
    Database db = Database::open(scratch.file());
    // Opened before the transaction and kept open through the undo, to check what a long-lived
    // recordset sees afterwards.
    Recordset reader = db.openRecordset("16");
    try {
        Transaction transaction(db);
        changeTheDay(db);
        db.createTable("PalmTemp", {{"Field1", FieldType::Text}});
        EXPECT_EQ(reader.field("Squat"), Variant(" 105/Drop")) << "read inside the transaction";
        // The transaction is destroyed without commit, which must undo the three row writes and
        // the new table alike.
        throw std::runtime_error("the work fails");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(scratch.value("SELECT group_concat(\"Date\" || '=' || ifnull(\"Squat\", '-'), ';') FROM \"16\""),
              "2026-03-01= 100/Straight;2026-03-02=-");
    EXPECT_EQ(reader.field("Squat"), Variant(" 100/Straight")) << "a recordset open throughout reads the old row";
    EXPECT_FALSE(db.tableExists("PalmTemp"));
    EXPECT_THROW(db.openRecordset("PalmTemp"), DbError);

    Transaction again(db); // the file takes a new transaction after the undo
    changeTheDay(db);
    again.commit();
    // Two old rows, plus one added and minus one deleted, make 2 again.
    EXPECT_EQ(scratch.value("SELECT count(*) FROM \"16\""), "2");
}

TEST(Transaction, AnInnerTransactionIsUndoneAloneAndCommitsIntoTheOuter)
{
    test::ScratchDatabase scratch{kDay};
    Database db = Database::open(scratch.file());
    // Per the test, a transaction on this second handle nests inside the outer one on db.
    Database second = Database::open(scratch.file()); // the same file shares the transaction
    {
        Transaction outer(db);
        {
            Transaction inner(second);
            // Left without commit, so only changeTheDay's writes are undone; the final check still
            // shows the first row as " 100/Straight" and 2026-03-02 present.
            changeTheDay(second);
        }
        {
            Transaction inner(db);
            db.execute("UPDATE \"16\" SET \"Squat\" = ' 90/Pyramid' WHERE \"Date\" = '2026-03-02'");
            // This commit hands the UPDATE to the outer transaction; it is not written to the
            // file, as the next check reads through a separate connection.
            inner.commit();
        }
        EXPECT_EQ(scratch.value("SELECT count(*) FROM \"16\" WHERE \"Squat\" = ' 90/Pyramid'"), "0")
            << "nothing reaches the file before the outer commit";
        outer.commit();
    }
    EXPECT_EQ(scratch.value("SELECT group_concat(\"Date\" || '=' || ifnull(\"Squat\", '-'), ';') FROM \"16\""),
              "2026-03-01= 100/Straight;2026-03-02= 90/Pyramid");
}

TEST(Transaction, CommittedWritesStayAndAnInterruptedGroupLeavesNone)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "interrupted" : "committed");
        test::ScratchDatabase scratch("CREATE TABLE \"t\" (\"v\" LONG); INSERT INTO \"t\" VALUES (1), (2);");
        Database database = Database::open(scratch.file());
        try {
            Transaction whole(database);
            Recordset rs = database.openRecordset("t");
            // No moveFirst is called; the edit relies on the recordset opening on the first row.
            // When fail is set, only v=10 has been written before the throw.
            rs.edit();
            rs.setField("v", 10);
            rs.update();
            if (fail)
                throw std::runtime_error("stopped between the two rows");
            rs.moveNext();
            rs.edit();
            rs.setField("v", 20);
            rs.update();
            whole.commit();
        } catch (const std::runtime_error&) {}
        EXPECT_EQ(scratch.value("SELECT group_concat(v) FROM t"), fail ? "1,2" : "10,20");
    }
}
