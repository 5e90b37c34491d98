// The two tables in the handheld's shape, "111" (the work list) and "181"
// (the nutrition direction). They are made in the persistent database at the
// program's start once a HotSync backup folder has been chosen, so the
// day's working copy carries them from then on.
#pragma once

#include "platform/db/field.h"

#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::trainer {

// Field definitions in column order, as the handheld files expect them.
std::vector<db::FieldDef> HandheldWorkoutFields();   // "111", 20 fields
std::vector<db::FieldDef> HandheldNutritionFields(); // "181", 53 fields

// Creates "111" and "181" where they are missing, but only when the stored
// backup folder is longer than 30 characters. A table that exists already
// keeps its fields and rows; no step reports a failure (each failing step
// is skipped and the next runs).
void CreateHandheldTables(db::Database& db, std::string_view backupFolder);

} // namespace zuv::trainer
