// The rules on the settings row and setup state: unit flags, training place,
// route word, setup marker and folder lengths, with empty fields and words
// outside the vocabularies; the one row of the setup state.
#include "trainer/frame/settings_rows.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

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

TEST(SettingsRules, SetupMarkerIsExact)
{
    EXPECT_TRUE(IsSetupFinished("AlreadyDone"));
    EXPECT_FALSE(IsSetupFinished("alreadydone"));
    EXPECT_FALSE(IsSetupFinished(Variant::null()));
}

TEST(SettingsRules, FolderLengthsCountCharacters)
{
    EXPECT_TRUE(IsFolderSet(std::string(40, 'a')));
    EXPECT_FALSE(IsFolderSet(std::string(41, 'a')));
    EXPECT_TRUE(ChooserStartsInStoredFolder(std::string(29, 'a')));
    EXPECT_FALSE(ChooserStartsInStoredFolder(std::string(30, 'a')));
    // Twenty characters of two bytes each are twenty characters.
    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "\xc3\xa9";
    EXPECT_EQ(CharacterCount(wide), 40u);
    EXPECT_TRUE(IsFolderSet(wide));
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
