// The user's profile as the profile screen takes it: the rule that decides
// when its entries are complete enough to go on, and the store into the
// settings row, which also starts every exercise's weights afresh until the
// main program's setup has set them.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <string>

namespace zuv::launcher {

enum class Gender { Male, Female };

// The entries as typed: texts of the boxes, the chosen options (none when
// no option of a group is chosen).
struct ProfileEntries {
  std::string name;
  std::string year, month, day;
  std::string height;
  std::string fatRatio;
  std::string intake;
  bool intakeNotKnown = false;
  std::optional<Gender> gender;
  std::optional<int> activityLevel;  // 1 Sedentary, 2 Active, 3 Athletic
  std::optional<int> trainingDays;   // 1 to 7
};

// Whether every required entry is valid, so the way on may be offered.
// Gender is not required; the day is not checked against its month.
bool profileEntriesValid(const ProfileEntries& entries, int currentYear);

enum class ProfileStoreResult {
  Stored,
  // The year is below 1880, or the birthday cannot be a date at all:
  // "Year must be 4-digit", and nothing was written.
  YearNotFourDigits,
};

// Writes the entries into the settings row and, while the main program's
// setup has not finished ("sokutei" without "AlreadyDone"), resets every
// exercise to kilograms, weight step 1 and start weight 10, all in one
// transaction: a failure (DbError) leaves both tables as they were. Once the
// setup has finished, the start weights, units and steps it set are kept.
// Entries that are not valid in `currentYear` are stored under the
// no-profile name, whatever name was typed: the profile then still counts
// as not entered, and the next start asks for it again.
ProfileStoreResult storeProfile(db::Database& database, const ProfileEntries& entries, int currentYear);

}  // namespace zuv::launcher
