// The muscle selection of table "31": which muscle groups the user trains
// (Hit), for which sport (sports) and in which priority (Order), and what
// follows from it for the exercise catalogue: an exercise that can be done
// is a candidate (Can 1) when it is a prime mover of a selected group, and
// possible but not chosen (Can 3) otherwise. The screen has 18 boxes for
// the 19 groups: the deltoid box selects the front deltoids and counts the
// rear deltoids' parts, whose own row is never selected.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

inline constexpr int kMuscleBoxCount = 18;
using MuscleBoxes = std::array<bool, kMuscleBoxCount>;

struct MuscleBox {
    std::string_view caption; // cM(i)
    std::string_view rowName; // its row of "31"
    std::vector<int> parts;   // the parts m1..m61 whose prime movers it makes candidates
};
const std::array<MuscleBox, kMuscleBoxCount>& MuscleBoxTable();

// The sports 0..19 by index, and 20, "modified": keep the stored boxes.
inline constexpr int kSportCount = 20;
inline constexpr int kModifiedSport = 20;
std::string_view SportCaption(int sport);
// The boxes a sport ticks (every box is set: the others unticked).
MuscleBoxes SportPreset(int sport);

// sports of the first row of "31"; a value that is no sport (nothing
// stored included) is refused (DbError naming it).
int StoredSport(db::Database& db);
// The boxes as "31" holds them: row 1 to 3 and 5 to 19, the fourth row
// (the rear deltoids) passed over. A Hit other than 0 or 1 is refused
// (DbError naming it): unticked, it would be stored back as 0. So is an
// Order that is no whole number: the priority list would list its group
// out of place and store every group's place from that list.
MuscleBoxes StoredMuscleBoxes(db::Database& db);
// With exactly the 19 muscle rows, appends the four "Option" rows (ID and
// Order 20, 22, 23, 24).
void AppendOptionRows(db::Database& db);
// Every row of "31" takes the sport, and its Order from the sport's row of
// "2" (the "Option" rows 99); a priority no group can have is refused
// (DbError naming it) and nothing is stored.
void StoreSportOrder(db::Database& db, int sport);
// Hit of each muscle row from the boxes (the rear deltoids 0), then Can of
// every exercise that can be done: 1 or 3 as above; 0 stays 0. All or
// nothing: an availability or part value no exercise can hold is refused
// (DbError naming it) and nothing is stored.
void UpdateExerciseCandidates(db::Database& db, const MuscleBoxes& boxes);

} // namespace zuv::setup
