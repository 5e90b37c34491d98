// The profile rules: when the entries are complete, and what the store
// writes into the settings row and the exercise catalogue.
#include "launcher/profile.h"

#include "tests/launcher/launcher_fixture.h"

#include <optional>
#include <string>

namespace zuv::launcher::test {
namespace {

// A complete set of entries that each validity case changes in one place. Day 31 of month 2 is
// accepted and rolls over when stored: 1970 has 28 days in February, so it lands on 3 March.
ProfileEntries validEntries() {
  ProfileEntries e;
  e.name = "Ken";
  e.year = "1970";
  e.month = "2";
  e.day = "31";
  e.height = "179";
  e.fatRatio = "15";
  e.intake = "2400";
  e.gender = Gender::Male;
  e.activityLevel = 2;
  e.trainingDays = 3;
  return e;
}

// change edits a fresh copy of validEntries(); valid is what profileEntriesValid must answer for
// that copy.
struct ValidityCase {
  const char* what;
  void (*change)(ProfileEntries&);
  bool valid;
};

// The limits checked here: a height of 279 passes while 280 and 1 fail. The birth year must be
// earlier than the year passed in. An intake of 701 passes and 700 fails. Fat ratio "0" passes but
// "00" fails, so the typed text counts, not only its value. A missing gender is allowed, but a
// missing activity level or number of training days is not.
TEST(ProfileEntriesValid, EachRequiredEntryAtItsLimits) {
  const ValidityCase cases[] = {
      {"all valid", [](ProfileEntries&) {}, true},
      {"no gender chosen", [](ProfileEntries& e) { e.gender.reset(); }, true},
      {"empty name", [](ProfileEntries& e) { e.name.clear(); }, false},
      {"height 280", [](ProfileEntries& e) { e.height = "280"; }, false},
      {"height 279", [](ProfileEntries& e) { e.height = "279"; }, true},
      {"height 1", [](ProfileEntries& e) { e.height = "1"; }, false},
      {"birth year this year", [](ProfileEntries& e) { e.year = "2026"; }, false},
      {"birth year last year", [](ProfileEntries& e) { e.year = "2025"; }, true},
      {"birth year 1880", [](ProfileEntries& e) { e.year = "1880"; }, false},
      {"month 13", [](ProfileEntries& e) { e.month = "13"; }, false},
      {"day 0", [](ProfileEntries& e) { e.day = "0"; }, false},
      {"no activity level", [](ProfileEntries& e) { e.activityLevel.reset(); }, false},
      {"no training days", [](ProfileEntries& e) { e.trainingDays.reset(); }, false},
      {"fat ratio 0", [](ProfileEntries& e) { e.fatRatio = "0"; }, true},
      {"fat ratio 00", [](ProfileEntries& e) { e.fatRatio = "00"; }, false},
      {"fat ratio 80", [](ProfileEntries& e) { e.fatRatio = "80"; }, false},
      {"intake 700", [](ProfileEntries& e) { e.intake = "700"; }, false},
      {"intake 701", [](ProfileEntries& e) { e.intake = "701"; }, true},
      {"intake not known",
       [](ProfileEntries& e) {
         // An intake of zeros is accepted only together with intakeNotKnown.
         e.intake = "0000";
         e.intakeNotKnown = true;
       },
       true},
  };
  for (const ValidityCase& c : cases) {
    ProfileEntries e = validEntries();
    c.change(e);
    // The current year is passed in, so the birth-year limits do not depend on the clock.
    EXPECT_EQ(profileEntriesValid(e, 2026), c.valid) << c.what;
  }
}

class ProfileStore : public LauncherFixture {};

TEST_F(ProfileStore, WritesTheSettingsRowAndStartsEveryExerciseAfresh) {
  {
    // Give the first row of table "15" pound settings, so the reset to kilograms after the store
    // can be seen.
    db::Database db = database();
    db::Recordset exercises = db.openRecordset("15");
    exercises.edit();
    exercises.setField("WMeasure", "lb(pound)");
    exercises.setField("MiniWmeasure", 0.45);
    exercises.setField("MaxW", 135.0);
    exercises.update();
  }
  ProfileEntries e = validEntries();
  // 850 is above the 700 limit of the validity check, yet BasicCal stays 0 after the store.
  e.intake = "850";  // accepted on the screen, too low to be stored
  db::Database db = database();
  ASSERT_EQ(storeProfile(db, e, 2026), ProfileStoreResult::Stored);

  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
  EXPECT_EQ(firstRow("27", "Height"), basic::Variant("179"));
  // 31 February 1970 is stored as 3 March 1970.
  EXPECT_EQ(firstRow("27", "BDate").toDate(), basic::DateSerial(1970, 3, 3));
  EXPECT_EQ(firstRow("27", "FatRatio").toDouble(), 15);
  EXPECT_EQ(firstRow("27", "LifeIntensity").toDouble(), 2);
  EXPECT_EQ(firstRow("27", "TFreq").toDouble(), 3);
  // The number of training days goes into both TFreq and Ttime.
  EXPECT_EQ(firstRow("27", "Ttime").toDouble(), 3);
  EXPECT_EQ(firstRow("27", "BasicCal").toDouble(), 0) << "an intake up to 999 is not stored";

  db::Recordset exercises = db.openRecordset("15");
  int rows = 0;
  // Counts the rows while checking that every one is reset to kilograms, a step of 1 and a maximum
  // of 10.
  for (; !exercises.eof(); exercises.moveNext(), ++rows) {
    SCOPED_TRACE(exercises.field("Tname").toString());
    EXPECT_EQ(exercises.field("MiniWmeasure").toDouble(), 1);
    EXPECT_EQ(exercises.field("WMeasure"), basic::Variant("kg(kilogram)"));
    EXPECT_EQ(exercises.field("MaxW").toDouble(), 10);
  }
  // More than 100 rows shows the whole shipped catalogue was walked, not just the first row.
  EXPECT_GT(rows, 100);
  exercises.moveLast();
  EXPECT_EQ(exercises.field("Tname"), basic::Variant("End")) << "the closing row is reset as well";
}

// Once the main program's setup has finished, its start weights, units and
// steps stay; before it, whatever the catalogue holds starts afresh.
TEST_F(ProfileStore, KeepsTheWeightsOfAFinishedSetup) {
  // Only the exact mark "AlreadyDone" keeps the weights. The same letters in lower case do not,
  // and neither does a missing setup row.
  const struct {
    const char* what;
    std::optional<const char*> mark;  // none: the setup table has no row
    bool kept;
  } cases[] = {{"setup finished", "AlreadyDone", true},
               {"as shipped", "NotYet", false},
               {"the mark in other letters", "alreadydone", false},
               {"no setup row", std::nullopt, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      db::Database db = database();
      // Every catalogue row gets non-default values before each store, so each case starts from
      // the same state.
      db.execute("UPDATE \"15\" SET \"WMeasure\" = 'lb(pound)', \"MiniWmeasure\" = 0.45, \"MaxW\" = 135");
      db::Recordset setup = db.openRecordset("sokutei");
      // The mark is read from the Thigh field of the first row of "sokutei"; deleting that row
      // leaves no setup row at all.
      setup.moveFirst();
      if (c.mark) {
        setup.edit();
        setup.setField("Thigh", std::string(*c.mark));
        setup.update();
      } else {
        setup.deleteCurrent();
      }
    }
    // The inner block's handle and recordset are gone before the store opens this one.
    db::Database db = database();
    ASSERT_EQ(storeProfile(db, validEntries(), 2026), ProfileStoreResult::Stored);
    EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
    db::Recordset exercises = db.openRecordset("15");
    for (; !exercises.eof(); exercises.moveNext()) {
      SCOPED_TRACE(exercises.field("Tname").toString());
      EXPECT_EQ(exercises.field("WMeasure"), basic::Variant(c.kept ? "lb(pound)" : "kg(kilogram)"));
      EXPECT_EQ(exercises.field("MiniWmeasure").toDouble(), c.kept ? 0.45 : 1);
      EXPECT_EQ(exercises.field("MaxW").toDouble(), c.kept ? 135 : 10);
    }
  }
}

// An unchosen gender leaves the stored Sex as it was. An intake of 1200 is above 999, so BasicCal
// takes it.
TEST_F(ProfileStore, LeavesUnchosenOptionsAndStoresAHighIntake) {
  ProfileEntries e = validEntries();
  e.gender.reset();
  e.intake = "1200";
  setFirstRow("27", "Sex", "Female");
  db::Database db = database();
  ASSERT_EQ(storeProfile(db, e, 2026), ProfileStoreResult::Stored);
  EXPECT_EQ(firstRow("27", "Sex"), basic::Variant("Female"));
  EXPECT_EQ(firstRow("27", "BasicCal").toDouble(), 1200);
}

TEST_F(ProfileStore, AYearThatIsNotFourDigitsOrNoDateWritesNothing) {
  // An empty year, 1879 (which has four digits) and 9999 with month 99 all end in
  // YearNotFourDigits.
  for (const auto& [year, month] : {std::pair{"", "1"}, {"1879", "1"}, {"9999", "99"}}) {
    ProfileEntries e = validEntries();
    e.year = year;
    e.month = month;
    db::Database db = database();
    EXPECT_EQ(storeProfile(db, e, 2026), ProfileStoreResult::YearNotFourDigits) << year << "/" << month;
  }
  // Nothing was written, so the settings row still holds its shipped name and height.
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));
  EXPECT_EQ(firstRow("27", "Height"), basic::Variant("170"));
}

// Only the name tells a known user from a new one: entries that are not
// whole never stand under the name typed, whichever way the form closes.
TEST_F(ProfileStore, EntriesThatAreNotWholeStayUnderTheNoProfileName) {
  // Whether the name is stored depends on the whole set of entries: when it is not whole, the name
  // stays "Your Name" while the other entries are still stored.
  const struct {
    const char* what;
    void (*change)(ProfileEntries&);
    const char* name;
  } cases[] = {
      {"whole", [](ProfileEntries&) {}, "Ken"},
      {"no height", [](ProfileEntries& e) { e.height.clear(); }, "Your Name"},
      {"an intake of 0 without \"not known\"", [](ProfileEntries& e) { e.intake = "0000"; }, "Your Name"},
      {"the birth date only",
       [](ProfileEntries& e) {
         // Starts from empty entries, so only the birth date is filled in.
         e = ProfileEntries{};
         e.year = "1980";
         e.month = "5";
         e.day = "17";
       },
       "Your Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the name before each case, so the "Ken" stored by an earlier case cannot carry over.
    setFirstRow("27", "Name", "Your Name");
    ProfileEntries e = validEntries();
    c.change(e);
    db::Database db = database();
    ASSERT_EQ(storeProfile(db, e, 2026), ProfileStoreResult::Stored);
    EXPECT_EQ(firstRow("27", "Name"), basic::Variant(c.name));
    EXPECT_EQ(firstRow("27", "Height"), basic::Variant(e.height)) << "the other entries are stored as typed";
  }
}

TEST_F(ProfileStore, AFailedStoreLeavesBothTablesAsTheyWere) {
  // The trigger aborts the update of the catalogue row named End. The store therefore throws, and
  // the name in table "27" is still unchanged afterwards, so the settings row is rolled back along
  // with the catalogue.
  database().execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON \"15\" WHEN NEW.\"Tname\" = 'End' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  db::Database db = database();
  EXPECT_THROW(storeProfile(db, validEntries(), 2026), db::DbError);
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Your Name"));
  // The failed transaction is over: the next store goes through.
  db.execute("DROP TRIGGER refuse");
  // The same handle is used again, with the trigger dropped.
  EXPECT_EQ(storeProfile(db, validEntries(), 2026), ProfileStoreResult::Stored);
  EXPECT_EQ(firstRow("27", "Name"), basic::Variant("Ken"));
}

}  // namespace
}  // namespace zuv::launcher::test
