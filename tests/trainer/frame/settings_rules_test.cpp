// The rules on the settings row and setup state: unit flags, training place,
// route word, setup marker and handheld folders, with empty fields and words
// outside the vocabularies; the one row of the setup state.
#include "trainer/frame/settings_rows.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace zuv::trainer;
using zuv::basic::Variant;

namespace {

TEST(SettingsRules, UnitFlagsAreZeroOnlyForTheMetricWord)
{
    EXPECT_EQ(WeightInPoundsFlag("g"), 0);
    for (const Variant& other : {Variant("ounce"), Variant("G"), Variant(""), Variant::null()})
        EXPECT_EQ(WeightInPoundsFlag(other), 1);
    EXPECT_EQ(LengthInInchesFlag("cm"), 0);
    for (const Variant& other : {Variant("inch"), Variant("cm "), Variant::null()})
        EXPECT_EQ(LengthInInchesFlag(other), 1);
}

TEST(SettingsRules, OnlyPlaceZeroIsTheGym)
{
    EXPECT_EQ(FloorlyModeFlag(int16_t(0)), 0);
    EXPECT_EQ(FloorlyModeFlag(int16_t(1)), 1);
    EXPECT_EQ(FloorlyModeFlag(int16_t(2)), 1);
    EXPECT_EQ(FloorlyModeFlag(Variant::null()), 1);
}

// The one reading of the setup mark every program makes: only the word the
// end of the setup stores means finished; nothing stored means not.
TEST(SettingsRules, SetupMarkerIsExact)
{
    const struct {
        Variant stored;
        bool finished;
    } cases[] = {{Variant::null(), false}, {"", false},
                 {"AlreadyDone", true},    {"NotYet", false},
                 {"alreadydone", false},   {"AlreadyDone ", false},
                 {" AlreadyDone", false}};
    zuv::test::InstallationFolder folder;
    zuv::db::Database db = zuv::db::Database::open(folder.file("temp.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.isNull() ? std::string("Null") : "\"" + c.stored.toString() + "\"");
        EXPECT_EQ(IsSetupFinished(c.stored), c.finished);
        zuv::db::Recordset row = db.openRecordset("sokutei");
        row.moveFirst();
        row.edit();
        row.setField("Thigh", c.stored);
        row.update();
        EXPECT_EQ(IsSetupFinished(db), c.finished);
    }
}

TEST(SettingsRules, CharacterCountCountsCharactersNotBytes)
{
    // Forty characters of two bytes each are forty characters.
    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "\xc3\xa9";
    EXPECT_EQ(CharacterCount(wide), 40u);
}

TEST(SettingsRules, AHandheldFolderIsSetWhenItIsAFolderThatIsThere)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("zuv-folder-rule-" + std::to_string(::getpid()));
    // Far longer than the forty characters that once meant "not set".
    const fs::path deep = base / "home" / "someone with a long name" / ".jpilot" / "Backup";
    fs::create_directories(deep);
    const fs::path file = base / "file";
    std::ofstream(file) << "x";

    struct Case {
        std::string folder;
        bool set;
    };
    const Case cases[] = {
        {deep.string(), true},
        {base.string() + "/", true},
        {"/", true},
        {"Not set yet: choose the HotSync backup folder", false}, // the shipped marker
        {"", false},
        {"home/someone/Backup", false},     // not absolute
        {"C:\\Program Files\\Palm", false}, // another system's path
        {(base / "gone").string(), false},  // a folder that is not there
        {file.string(), false},             // a file, not a folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFolderSet(c.folder), c.set) << c.folder;
    fs::remove_all(base);
}

} // namespace

namespace {

// With a second "sokutei" row, the end of the setup and the next start's
// route still meet on one row, so the setup does not run again for ever;
// the handheld folders come from that row too.
TEST(SetupStateRow, MarkerAndFoldersLiveOnOneRowWhateverFollows)
{
    zuv::test::InstallationFolder folder;
    zuv::db::Database db = zuv::db::Database::open(folder.file("temp.mdb"));
    db.execute(R"(UPDATE "sokutei" SET "Chest" = '/palm/Backup';
                  INSERT INTO "sokutei" ("Chest", "Thigh") VALUES ('/elsewhere', 'NotYet');)");
    EXPECT_FALSE(IsSetupFinished(ReadSetupState(db).Thigh));
    ASSERT_TRUE(MarkSetupFinished(db));
    const SetupStateRow state = ReadSetupState(db);
    EXPECT_TRUE(IsSetupFinished(state.Thigh));
    EXPECT_EQ(FieldText(state.Chest), "/palm/Backup");
}

TEST(SetupStateRow, NoRowNothingMarked)
{
    zuv::test::InstallationFolder folder;
    zuv::db::Database db = zuv::db::Database::open(folder.file("temp.mdb"));
    db.execute(R"(DELETE FROM "sokutei")");
    EXPECT_FALSE(MarkSetupFinished(db));
    EXPECT_THROW(ReadSetupState(db), zuv::db::DbError);
}

} // namespace
