// Profile rules and store.
#include "launcher/profile.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/errors.h"
#include "platform/db/transaction.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"

namespace zuv::launcher {

namespace {
// Every box reads as the number its text begins with; an empty box reads 0.
double number(const std::string& text) { return basic::Val(text); }

// The birthday by calendar arithmetic (days and months carry over); none
// when it falls outside the years a date can hold.
std::optional<basic::Date> birthday(const ProfileEntries& e) {
  const double year = number(e.year), month = number(e.month), day = number(e.day);
  try {
    return basic::DateSerial(basic::CInt(year), basic::CInt(month), basic::CInt(day));
  } catch (const basic::OverflowError&) {
    return std::nullopt;
  }
}

// The highest body-fat ratio the profile takes, the one the main program's
// nutrition reads the stored ratio by.
constexpr double kHighestFatRatio = trainer::stored::kProfileFatRatio.highest;

// A setup table without a row has no mark: the setup has not finished.
bool setupFinished(db::Database& database) {
  return database.openRecordset("sokutei").recordCount() > 0 && trainer::IsSetupFinished(database);
}

}  // namespace

bool profileEntriesValid(const ProfileEntries& e, int currentYear) {
  const double height = number(e.height), year = number(e.year), month = number(e.month), day = number(e.day),
               fat = number(e.fatRatio), intake = number(e.intake);
  return !e.name.empty() && height > 1 && height < 280 && year > 1880 && year < currentYear && month >= 1 &&
         month <= 12 && day >= 1 && day <= 31 && e.activityLevel.has_value() && e.trainingDays.has_value() &&
         (e.fatRatio == "0" || (fat > 0 && fat <= kHighestFatRatio)) && (intake > 700 || e.intakeNotKnown);
}

ProfileStoreResult storeProfile(db::Database& database, const ProfileEntries& e, int currentYear) {
  if (number(e.year) < 1880) return ProfileStoreResult::YearNotFourDigits;
  const std::optional<basic::Date> born = birthday(e);
  if (!born) return ProfileStoreResult::YearNotFourDigits;

  db::Transaction transaction(database);
  db::Recordset settings = database.openRecordset("27");
  settings.moveFirst();
  settings.edit();
  // Only the name tells a new user from a known one: a half profile under a
  // real name would stand as the user's for good.
  settings.setField("Name", profileEntriesValid(e, currentYear) ? e.name : std::string(trainer::kNoProfileName));
  settings.setField("Height", e.height);
  settings.setField("BDate", *born);
  // The main program reads this row also when it is started without the
  // launcher, and its nutrition takes no ratio the profile refuses: one left
  // in the box at Exit is not kept, or every day would stop there until the
  // profile is entered.
  if (number(e.fatRatio) <= kHighestFatRatio) settings.setField("FatRatio", number(e.fatRatio));
  if (e.gender) settings.setField("Sex", *e.gender == Gender::Male ? "Male" : "Female");
  if (e.activityLevel) settings.setField("LifeIntensity", static_cast<int16_t>(*e.activityLevel));
  if (e.trainingDays) settings.setField("TFreq", static_cast<int16_t>(*e.trainingDays));
  settings.setField("Ttime", int16_t{3});
  if (number(e.intake) > 999) settings.setField("BasicCal", number(e.intake));
  settings.update();

  // The main program's setup, started first, has given every exercise its
  // start weight, unit and step from the user's ten-repetition maxima: the
  // profile keeps them. Before the setup the catalogue starts afresh.
  db::Recordset exercises = database.openRecordset("15");
  if (!setupFinished(database) && exercises.recordCount() > 0) {
    for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
      exercises.edit();
      exercises.setField("MiniWmeasure", 1.0);
      exercises.setField("WMeasure", std::string(trainer::kKilogramUnit));
      exercises.setField("MaxW", 10.0);
      exercises.update();
    }
  }
  transaction.commit();
  return ProfileStoreResult::Stored;
}

}  // namespace zuv::launcher
