// The tables the exercise selection works on, open from the analysis
// screen's load to its unload: the day's working copy and the read-only
// picture database. The stored part queries, availability queries and muscle
// orders are opened by the selection itself whenever it needs them.
#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <string_view>

namespace zuv::direction {

struct SelectionTables {
    // `working` is the day's working copy, `pictures` the picture database out.mdb.
    SelectionTables(db::Database& working, db::Database& pictures);

    db::Database& database;         // the day's working copy, for the stored queries
    db::Recordset condition;        // "3", the day's intake; its last row is the direction day
    db::Recordset workList;         // "11", the day's work list
    db::Recordset handheldWorkList; // "111", the work list for the handheld
    db::Recordset catalogue;        // "15", the exercise catalogue
    db::Recordset directionDays;    // "16", one row per direction day
    db::Recordset recoverySummary;  // "22", one row per muscle group
    db::Recordset settings;         // "27", the settings row
    db::Recordset partLoads;        // "28", the day's load per muscle part
    db::Recordset selectedMuscles;  // "q84", the muscle groups the user trains
    db::Recordset partOrder;        // "qOrder", the parts of each group in serving order
    db::Recordset musclePictures;   // out.mdb "pict", one row per muscle name
    db::Recordset exerciseTexts;    // out.mdb "15", pictures of each exercise
};

// Refuses a table or query of the selection that holds no row whose `field`
// is `value`, where the selection needs one: the message names the table,
// the field and the value missing, and says what to do.
[[noreturn]] void refuseMissingRow(const db::Recordset& rs, std::string_view field, std::string_view value);

} // namespace zuv::direction
