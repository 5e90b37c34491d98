// The minimum recovery days of the muscle groups, kept in the row before
// the last of "21". The screen has one box per group, one box serving both
// deltoid fields; "Backs" and "FCalf" have none and keep their values.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

struct RecoveryBox {
    int index;                  // txtMname(index); there is no box 1
    std::string_view caption;   // its label
    std::string_view field;     // read at load, written at unload
    std::string_view alsoField; // written at unload as well ("DeltR"), or empty
    std::string_view tooltip;
    std::string_view generalStudy;
};

inline constexpr int kRecoveryBoxCount = 16;
const std::array<RecoveryBox, kRecoveryBoxCount>& RecoveryBoxes();

// The most days a box takes (one figure).
inline constexpr double kMostRecoveryDays = 9;

// The boxes' texts by box order, as the stored numbers show. A stored
// number outside 0 to kMostRecoveryDays is refused (DbError naming it).
std::array<std::string, kRecoveryBoxCount> ReadRecoveryDays(db::Database& db);
// The first box (by box order) whose text holds no days: "" or "." would
// store 0, and the group could be trained every day. -1 when every box
// holds days.
int FirstBoxWithoutDays(const std::array<std::string, kRecoveryBoxCount>& texts);
// Stores each box's number (the number its text starts with) into its
// fields; a box holding no days leaves its fields as they were.
void StoreRecoveryDays(db::Database& db, const std::array<std::string, kRecoveryBoxCount>& texts);

} // namespace zuv::setup
