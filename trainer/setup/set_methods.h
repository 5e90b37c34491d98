// The parameters of the four gym set methods, kept as texts in the first
// row of "md": per method the load of each set in percent of the
// one-repetition maximum and the rest between sets in seconds. Each value
// is an item of its box's list; the consistency rule wants pyramid loads
// that rise and drop-set loads that fall, strictly, from set 1 to set 3, and
// the row is never stored with loads that break it.
#pragma once

#include "platform/db/checked_field.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

// The four pages in the order of their tabs.
enum class SetMethodPage { Straight = 0, Pyramid = 1, RestAndPose = 2, Drop = 3 };
inline constexpr int kSetMethodPageCount = 4;

struct SetMethodBox {
    SetMethodPage page;
    std::string_view array; // "txtSt", "txtPy", "txtRP", "txtDrop"
    int index;              // 0 the rest, 1..3 the loads of sets 1 to 3
    db::NumberRule rule;    // its field of "md" and what that may hold
    std::vector<std::string_view> items;
    std::string_view defaultItem;
    std::string_view caption; // beside the box
};

inline constexpr int kSetMethodBoxCount = 12;
// In the field order of "md".
const std::array<SetMethodBox, kSetMethodBoxCount>& SetMethodBoxes();

// The twelve texts in the field order of "md".
using SetMethodTexts = std::array<std::string, kSetMethodBoxCount>;

enum class SetMethodProblem { None, PyramidNotRising, DropNotFalling };

// The pyramid is tested first; a failing pyramid hides the drop set's state.
SetMethodProblem CheckSetMethodLoads(const std::array<double, 3>& pyramid, const std::array<double, 3>& drop);
// The same test on the numbers at the start of the loads' texts.
SetMethodProblem CheckSetMethods(const SetMethodTexts& texts);

// Each field as its box's list item; nothing stored, a text that is no
// number, or a number outside its box's list is refused with a DbError that
// names its row, table and field.
SetMethodTexts ReadSetMethods(db::Database& db);

// The loads a store kept as they were, because the new ones broke the
// consistency rule.
struct KeptSetMethodLoads {
    bool pyramid = false;
    bool drop = false;
    bool any() const { return pyramid || drop; }
};
// Stores the texts into the first row of "md". Whatever way a screen is
// left, loads that break the rule never reach the row the daily
// prescription reads: where a method's new loads do not rise (pyramid) or
// fall (drop set) and differ from the stored ones, the stored loads stay.
// Every other field is stored.
KeptSetMethodLoads StoreSetMethods(db::Database& db, const SetMethodTexts& texts);

} // namespace zuv::setup
