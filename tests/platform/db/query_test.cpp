// Stored queries: an updatable query carries the base rowid as "_rowid" and
// passes edits, additions and deletions to the base table; others are
// read-only.
#include "platform/db/database.h"
#include "scratch_database.h"

#include <gtest/gtest.h>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

const char* kQueries = R"sql(
CREATE TABLE "15" ("ID" LONG, "Tname" TEXT, "Can" BOOLEAN, "MaxW" SINGLE);
INSERT INTO "15" VALUES (1, 'Squat', 1, 100), (2, 'Bench Press', 0, 60), (3, 'Curl', 1, 20), (4, 'Row', 1, 50);
CREATE VIEW "q1" AS SELECT "15".rowid AS "_rowid", "15".* FROM "15" WHERE "Can" = 1 ORDER BY "MaxW";
CREATE VIEW "qCount" AS SELECT count(*) AS "N", max("MaxW") AS "Top" FROM "15";
CREATE VIEW "qNames" AS SELECT "Tname" AS "Name" FROM "15" ORDER BY "Tname" DESC;
)sql";

class QueryTest : public ::testing::Test {
protected:
    test::ScratchDatabase scratch{kQueries};
    Database db = Database::open(scratch.file());
};

} // namespace

TEST_F(QueryTest, UpdatableQueryHidesItsKeyAndKeepsItsOrder)
{
    // The name is given as "Q1" though the view is "q1", so recordset names are matched ignoring
    // letter case.
    Recordset q = db.openRecordset("Q1");
    EXPECT_TRUE(q.updatable());
    EXPECT_EQ(q.fieldNames(), (std::vector<std::string>{"ID", "Tname", "Can", "MaxW"}));
    EXPECT_FALSE(q.hasField("_rowid"));
    std::vector<std::string> names;
    for (q.moveFirst(); !q.eof(); q.moveNext())
        names.push_back(q.field("Tname").toString());
    // Bench Press is missing because its Can is 0, and the other rows follow MaxW ascending (20,
    // 50, 100), not ID or insertion order.
    EXPECT_EQ(names, (std::vector<std::string>{"Curl", "Row", "Squat"}));
    EXPECT_EQ(q.fieldType("MaxW"), FieldType::Single);
    q.findFirst("Tname = 'row'");
    EXPECT_EQ(q.field("ID"), Variant(int32_t(4)));
    // findNext starts after the current row, Row (MaxW 50), so the next match in the query's order
    // is Squat, ID 1.
    q.findNext("MaxW > 10");
    EXPECT_EQ(q.field("ID"), Variant(int32_t(1)));
}

TEST_F(QueryTest, EditsThroughAQueryReachTheBaseRow)
{
    Recordset q = db.openRecordset("q1");
    Recordset table = db.openRecordset("15");
    q.findFirst("Tname = 'Curl'");
    q.edit();
    // A double goes into a SINGLE field; 22.5 fits a float exactly, so it reads back as
    // Variant(22.5f).
    q.setField("MaxW", Variant(22.5));
    q.setField("Can", Variant(false)); // the row leaves the query's condition
    // After update the recordset stays on the edited row even though Can = 0 no longer meets the
    // view's condition.
    q.update();
    EXPECT_EQ(q.field("MaxW"), Variant(22.5f));
    table.findFirst("ID = 3");
    EXPECT_EQ(table.field("MaxW"), Variant(22.5f));
    EXPECT_EQ(table.field("Can"), Variant(false));

    // An addition through the query lands in the base table; MaxW is left unset.
    q.addNew();
    q.setField("ID", Variant(int32_t(5)));
    q.setField("Tname", "Dip");
    q.setField("Can", Variant(true));
    q.update();
    EXPECT_EQ(scratch.value("SELECT Tname FROM \"15\" WHERE ID = 5"), "Dip");
    // The added row is reached at the recordset's end, although its MaxW is null.
    q.moveLast();
    EXPECT_EQ(q.field("Tname"), Variant("Dip"));
    q.deleteCurrent();
    EXPECT_EQ(scratch.value("SELECT count(*) FROM \"15\" WHERE ID = 5"), "0");

    // The table's own edits show through the query.
    table.findFirst("Tname = 'Squat'");
    table.edit();
    table.setField("Tname", "Back Squat");
    table.update();
    // ID 1 is Squat; the other recordset's rename shows here without a requery.
    q.findFirst("ID = 1");
    EXPECT_EQ(q.field("Tname"), Variant("Back Squat"));
}

TEST_F(QueryTest, OtherQueriesAreReadOnly)
{
    // qCount has no "_rowid", so it opens read-only and every write call throws DbError.
    Recordset count = db.openRecordset("qCount");
    EXPECT_FALSE(count.updatable());
    EXPECT_EQ(count.field("N"), Variant(int32_t(4)));
    // max("MaxW") reads back as a Long 100, not a Single, because a computed column has no
    // declared field type.
    EXPECT_EQ(count.field("Top"), Variant(int32_t(100))); // computed: read as stored
    EXPECT_THROW(count.edit(), DbError);
    EXPECT_THROW(count.addNew(), DbError);
    EXPECT_THROW(count.deleteCurrent(), DbError);

    Recordset names = db.openRecordset("qNames");
    EXPECT_EQ(names.field("Name"), Variant("Squat"));
    // The * wildcard matches ignoring case, so Row, Curl and Bench Press pass; Squat has no r.
    names.setFilter("Name LIKE '*r*'");
    EXPECT_EQ(names.recordCount(), 3);
    // The find ignores case and searches only the rows the filter kept.
    names.findFirst("Name = 'bench press'");
    EXPECT_FALSE(names.noMatch());
    EXPECT_THROW(names.edit(), DbError);
}

TEST_F(QueryTest, RedefinedQueryReadsItsNewRowsInTheSameRun)
{
    // Each query is read once, then redefined: an updatable one onto another
    // base table, a read-only one with another column.
    db.execute(R"sql(CREATE TABLE "16" ("ID" LONG, "Tname" TEXT, "Can" BOOLEAN, "MaxW" SINGLE);
                     INSERT INTO "16" VALUES (7, 'Dip', 1, 30), (8, 'Lunge', 1, 40))sql");
    // Both recordsets open before the views are redefined. q1 starts on Curl, and qNames filtered
    // by *u* holds Squat and Curl, with Squat first in descending order.
    Recordset open = db.openRecordset("q1");
    Recordset names = db.openRecordset("qNames");
    names.setFilter("Name LIKE '*u*'");
    ASSERT_EQ(open.field("Tname"), Variant("Curl"));
    ASSERT_EQ(names.field("Name"), Variant("Squat"));

    db.execute(R"sql(DROP VIEW "q1";
                     CREATE VIEW "q1" AS SELECT "16".rowid AS "_rowid", "16".* FROM "16" ORDER BY "MaxW";
                     DROP VIEW "qNames";
                     CREATE VIEW "qNames" AS SELECT "Tname" AS "Name", "ID" FROM "16" ORDER BY "Tname")sql");

    // Walks from the first row to end of file and collects one field as text.
    const auto namesOf = [](Recordset& rows, const char* field) {
        std::vector<std::string> read;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            read.push_back(rows.field(field).toString());
        return read;
    };
    const std::vector<std::string> newRows{"Dip", "Lunge"};
    Recordset reopened = db.openRecordset("q1");
    EXPECT_EQ(namesOf(reopened, "Tname"), newRows);
    // requery on a recordset opened under the old definition reads the new one, so its rows now
    // come from "16".
    open.requery();
    EXPECT_EQ(namesOf(open, "Tname"), newRows);
    open.moveFirst();
    open.edit();
    open.setField("MaxW", Variant(32.5));
    // The edit reaches the new definition's base table: ID 7 in "16" changes, while Curl (ID 3) in
    // "15" keeps 20.
    open.update();
    EXPECT_EQ(scratch.value("SELECT MaxW FROM \"16\" WHERE ID = 7"), "32.5");
    EXPECT_EQ(scratch.value("SELECT MaxW FROM \"15\" WHERE ID = 3"), "20");

    // The filter set before the redefinition still applies. Of Dip and Lunge only Lunge holds a u,
    // and the ID column that exists only in the new definition is readable.
    names.requery();
    EXPECT_EQ(namesOf(names, "Name"), std::vector<std::string>{"Lunge"});
    names.moveFirst();
    EXPECT_EQ(names.field("ID"), Variant(int32_t(8)));
}
