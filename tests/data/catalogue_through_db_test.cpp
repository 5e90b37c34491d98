// The catalogue's stored queries as the programs use them, through the
// database layer: the selection's finds on the muscle orders and the
// selected muscles, and edits through a part query landing in "15".
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zuv::basic::Variant;

// Each test gets its own copy of the staged temp.mdb, so edits made through the database layer
// never reach the staged file and one test's writes cannot leak into the next.
class CatalogueThroughDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side from sharing one
        // copy.
        file_ = fs::temp_directory_path() / ("zuv-catalogue-db-" + std::to_string(::getpid()) + ".mdb");
        // overwrite_existing lets a copy left behind under the same process id be replaced instead
        // of making copy_file throw.
        fs::copy_file(fs::path(ZUV_STAGE_DIR) / "temp.mdb", file_, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove(file_); }
    fs::path file_;
};

TEST_F(CatalogueThroughDb, EditsThroughAPartQueryLandInTheCatalogue)
{
    auto db = zuv::db::Database::open(file_);
    auto part = db.openRecordset("q54"); // quads, place 1
    // Checked first so a part query that cannot be edited fails here, before edit() is reached.
    ASSERT_TRUE(part.updatable());
    // The first row must be Squat, because the catalogue lookup below finds the edited row by that
    // name.
    ASSERT_EQ(part.field("Tname").toString(), "Squat");
    part.edit();
    part.setField("MaxW", Variant(123.5));
    part.setField("Growth", Variant(-9.0));
    part.setField("Tmethod", Variant("Straight"));
    part.update();

    auto catalogue = db.openRecordset("15");
    catalogue.findFirst("Tname = 'Squat'");
    ASSERT_FALSE(catalogue.noMatch());
    // Exact comparison holds because 123.5 and -9.0 are both exactly representable as doubles.
    EXPECT_EQ(catalogue.field("MaxW").toDouble(), 123.5);
    EXPECT_EQ(catalogue.field("Growth").toDouble(), -9.0);
    EXPECT_EQ(catalogue.field("Tmethod").toString(), "Straight");
}

TEST_F(CatalogueThroughDb, ANewCycleResetsEveryRowOfAPartQuery)
{
    auto db = zuv::db::Database::open(file_);
    auto part = db.openRecordset("q49"); // middle chest
    const int rows = part.recordCount();
    // More than one row is required so the loop shows that moveNext reaches rows past the first.
    ASSERT_GT(rows, 1);
    int walked = 0;
    for (part.moveFirst(); !part.eof(); part.moveNext(), ++walked) {
        part.edit();
        part.setField("Notice", Variant(int16_t{0}));
        part.setField("Growth", Variant(-99.0));
        part.update();
    }
    // Comparing the rows walked with recordCount checks that editing each row neither skips nor
    // repeats rows as the cursor moves.
    EXPECT_EQ(walked, rows);

    auto catalogue = db.openRecordset("15");
    // This filter must select exactly the rows edited through q49, so the count must equal rows,
    // and any row not reset is named by its Tname.
    catalogue.setFilter("m23 = 4 AND Can = 1");
    int reset = 0;
    for (catalogue.moveFirst(); !catalogue.eof(); catalogue.moveNext(), ++reset)
        EXPECT_EQ(catalogue.field("Growth").toDouble(), -99.0) << catalogue.field("Tname").toString();
    EXPECT_EQ(reset, rows);
}

TEST_F(CatalogueThroughDb, SelectionFindsEveryGroupInTheOrdersAndTheSelectedMuscles)
{
    auto db = zuv::db::Database::open(file_);
    auto optimized = db.openRecordset("q64");
    auto balanced = db.openRecordset("q65");
    auto selected = db.openRecordset("q84");
    const char* words[] = {"Neck",  "Traps",  "DeltF",   "DeltR",   "Lat",  "Backs",    "Erectors",
                           "Pecs",  "Biceps", "Triceps", "Forearm", "Abs",  "Obliques", "Glut",
                           "Quads", "Hams",   "Adds",    "Calf",    "FCalf"};
    // id follows the array order from 1, so Neck must carry ID 1 and FCalf ID 19 in both order
    // queries.
    int id = 0;
    for (const char* word : words) {
        ++id;
        const std::string quoted = std::string("'") + word + "' ";
        for (auto* order : {&optimized, &balanced}) {
            order->findFirst("Mname = " + quoted);
            ASSERT_FALSE(order->noMatch()) << word;
            EXPECT_EQ(order->field("ID").toDouble(), id) << word;
        }
        selected.findFirst("name = " + quoted); // "Fcalf" answers "FCalf"
        ASSERT_FALSE(selected.noMatch()) << word;
        EXPECT_FALSE(selected.field("Hit").isNull()) << word;
    }
    selected.findFirst("name = 'DeltR'");
    // A second recordset on q84 keeps selected on DeltR while this one finds DeltF, so both
    // deltoid words can be checked for the same Hit.
    auto deltoids = db.openRecordset("q84");
    deltoids.findFirst("name = 'DeltF'");
    EXPECT_EQ(selected.field("Hit").toDouble(), deltoids.field("Hit").toDouble());
}

TEST_F(CatalogueThroughDb, PickerFindsItsFirstPartAndItsGroupInThePartOrder)
{
    auto db = zuv::db::Database::open(file_);
    auto order = db.openRecordset("qOrder");
    order.findFirst("Name = 'm40'");
    ASSERT_FALSE(order.noMatch());
    // The group is truncated to an int to build the next criterion, so 3.0 becomes "Order1st = 3".
    const int group = static_cast<int>(order.field("Order1st").toDouble());
    // The first row of m40's group must be m40 itself, and Order2nd of 1 confirms it leads the
    // group.
    order.findFirst("Order1st = " + std::to_string(group));
    EXPECT_EQ(order.field("Name").toString(), "m40");
    EXPECT_EQ(order.field("Order2nd").toDouble(), 1);
}

} // namespace
