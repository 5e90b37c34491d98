// Booking a training feedback day: when the user leaves a training feedback
// page, the day's results go into the training history ("17"), the progress
// fields of the exercise catalogue ("15") and the muscle-hit table ("25").
// The next direction run starts from what is booked here: the working value
// MaxW, the progress code Growth and the miss counter Notice of each
// exercise, and the day's muscle hits.
//
// The day is the direction day of the last row of "16". Its rows of "17"
// and "25" are added by the first booking of the day; the feedback pages
// can be left again on the same day (the nutrition page leads back to
// them), and every later booking rewrites the same rows, so that the tables
// always hold one booking of the day's latest results: a repeated booking
// neither counts a miss twice nor adds the day's muscle hits twice, and a
// corrected result leaves MaxW and Notice as one booking of it would. For
// that the first booking of a day keeps each exercise's MaxW and Notice as
// they stood before it in the table "BookingBase" (one day's worth), and
// every booking of the day starts from those.
//
// A booking is all or nothing: it runs in one transaction, and a failure
// of the database leaves every table as it was and reaches the caller.
#pragma once

#include "platform/basic/dates.h"

#include <optional>
#include <string>
#include <vector>

namespace zuv::db {
class Database;
class Recordset;
} // namespace zuv::db

namespace zuv::training {

enum class TrainingPlace { Gym, Floorly };

// How one day's result moves an exercise's progress fields.
struct Progress {
    float growth = 0;          // the progress code or percentage for Growth
    std::optional<float> maxW; // the new working value; empty keeps MaxW
    bool missed = false;       // fell short of the plan: Notice counts it
};

// The progress of a result (0 for an exercise that was not done) against
// the day's plan. Within 0.01 of the plan, or of the plan cut to one
// decimal as results are, the working value stays; results
// above 99.5 % of the plan count as 100; a plan that is not above 0 cannot
// be compared with and any result counts as kept above it.
Progress progressOf(float plan, float result);

// Why an exercise of the work list was left out of the booking.
enum class NotBookedReason {
    NoHistoryColumn,   // "17" has no column of the exercise's name
    NoDirectionColumn, // "16" has no column of the exercise's name
};

struct NotBookedExercise {
    std::string name;
    NotBookedReason reason;
};

// The text a screen shows for an exercise left out of the booking.
std::string notBookedMessage(const NotBookedExercise& exercise);

struct BookingOutcome {
    // The direction day booked; empty when "16" holds no dated day, and
    // then nothing was written.
    std::optional<basic::Date> day;
    bool dayRowsAdded = false; // this was the day's first booking
    std::vector<std::string> booked;
    std::vector<NotBookedExercise> notBooked;
};

// The exercises of the work list "11", one per row from the first to the
// last; none for a no-training day (its single row "NoTrain"). The feedback
// sheet shows every row of the list, so a row the booking could not book
// would lose what the user entered in it: a row without a name, the
// no-training mark among exercises, a name no row of the catalogue "15"
// carries exactly, a set method none of the day's are, or
// a planned load no exercise can have (its results would be booked from
// it), is refused with a db::DbError that names the first such row, the
// table and the field. The training history "17", with a column for every
// exercise, tells a renamed catalogue row from a damaged work list name.
std::vector<std::string> workListExercises(db::Recordset& workList, db::Recordset& catalogue,
                                           const db::Recordset& history);

// Books the work list "11" (workListExercises) for the last direction day
// of "16". A Floorly booking also saves each exercise's way of load
// (Explanation) into the catalogue. The feedback page saves its bound rows
// before and closes the database after, as it is being unloaded. Throws
// the database layer's or the value rules' error, with nothing booked, when
// a table cannot be read or written, or the work list, the day's date, a
// plan cell of "16" or a part value of a done exercise is refused: the
// date and every plan are read before anything is written.
BookingOutcome saveTrainingHistory(db::Database& database, TrainingPlace place);

} // namespace zuv::training
